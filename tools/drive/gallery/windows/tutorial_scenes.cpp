#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes TutorialScenes() { return {}; }

}  // namespace tarnholt
