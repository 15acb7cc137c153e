#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes SettingsScenes() { return {}; }

}  // namespace tarnholt
