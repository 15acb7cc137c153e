#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes ProfileScenes() { return {}; }

}  // namespace tarnholt
