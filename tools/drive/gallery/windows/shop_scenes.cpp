#include "drive/gallery/window_scenes.h"

namespace tarnholt {

WindowScenes ShopScenes() { return {}; }

}  // namespace tarnholt
