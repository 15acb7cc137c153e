#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes ArmyScenes() { return {}; }

}  // namespace tarnholt
