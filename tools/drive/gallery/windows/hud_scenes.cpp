#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes HudScenes() { return {}; }

}  // namespace tarnholt
