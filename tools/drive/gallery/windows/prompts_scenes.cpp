#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes PromptsScenes() { return {}; }

}  // namespace tarnholt
