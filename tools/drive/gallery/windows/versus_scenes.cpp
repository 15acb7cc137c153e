#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes VersusScenes() { return {}; }

}  // namespace tarnholt
