#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes CampaignScenes() { return {}; }

}  // namespace tarnholt
