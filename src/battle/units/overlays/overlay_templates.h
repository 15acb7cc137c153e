#pragma once

#include <string_view>

namespace tarnholt {

class GameObject;

/// Fills `root` with "HealthBarPrefab" or "RaisingTextPrefab". False for any other name.
bool BuildOverlay(std::string_view name, GameObject& root);

}  // namespace tarnholt
