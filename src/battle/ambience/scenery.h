#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace tarnholt {

class StageItemBgPrefabCtrl;

/// One template for each file of assets/backgrounds/, named after it.
std::vector<Prefab<StageItemBgPrefabCtrl>> BackgroundTemplates();

/// "BirdItem", "RainItem", "LeafItem" and "SmokeItem"; an empty template for any other name.
Prefab<GameObject> GetDynamicsItemPrefabByName(std::string_view name);

/// Places a trench or, in a boss fight, a roadblock at a trench point, in the look of the background on show.
void AddTrenchProp(GameObject& art, Vec3 at);

}  // namespace tarnholt
