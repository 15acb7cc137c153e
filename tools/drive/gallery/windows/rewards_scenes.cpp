#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes RewardsScenes() { return {}; }

}  // namespace tarnholt
