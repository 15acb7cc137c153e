/*
 * Keeps the units of one side in fixed slots and treats an inactive object as a free slot, with no
 * separate list. Init must run first, since it supplies the container for new units.
 */
#include "battle/pools/scene_item_pooler.h"

#include <algorithm>

#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/unit_template.h"

namespace tarnholt {

SceneItemPooler::SceneItemPooler() : itemToPool{"SceneItem", BuildUnit} {}

void SceneItemPooler::Init(GameObject& container) {
    for (SceneItemBaseCtrl* unit : std::exchange(pooledItems, {})) {
        unit->Unload();
        unit->Object().Destroy();
    }
    _container = &container;
    RescalePool();
}

SceneItemBaseCtrl* SceneItemPooler::GetPooledItem() {
    // The unit is returned inactive and nothing marks it as taken, so the caller must activate it
    // before asking again, or the same slot is found.
    int slot = 0;
    while (slot < pooledCount() && pooledItems[slot]->Object().IsActiveSelf()) ++slot;
    if (slot == pooledCount()) RescalePool();
    pooledItems[slot]->Object().Recycle();
    return pooledItems[slot];
}

void SceneItemPooler::RescalePool() {
    // At least one unit is added, so the slot that GetPooledItem reads after growing exists.
    for (int i = 0; i < std::max(amountToPool, 1); ++i) {
        SceneItemBaseCtrl& unit = itemToPool.Instantiate(*_container, false);
        // The count before push_back is this unit's index, which also identifies it in the line.
        unit.SetPoolSlot(_line, pooledCount());
        pooledItems.push_back(&unit);
    }
}

void SceneItemPooler::Reset() {
    // By index, because a death can place a unit.
    for (int slot = 0; slot < pooledCount(); ++slot) {
        SceneItemBaseCtrl& unit = *pooledItems[slot];
        if (!unit.Object().IsActiveSelf()) continue;
        unit.Kill();
        unit.Unload();
    }
}

std::vector<SceneItemBaseCtrl*> SceneItemPooler::LiveUnits() const {
    std::vector<SceneItemBaseCtrl*> live;
    live.reserve(pooledItems.size());
    std::ranges::copy_if(pooledItems, std::back_inserter(live), &SceneItemBaseCtrl::IsLive);
    return live;
}

}  // namespace tarnholt
