#pragma once

#include <vector>

#include "battle/pools/unit_line.h"
#include "engine/scene/prefab.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// The units of one side. The pool grows in whole steps and never shrinks; an inactive unit is a free one.
class SceneItemPooler {
public:
    SceneItemPooler();
    SceneItemPooler(const SceneItemPooler&) = delete;
    SceneItemPooler& operator=(const SceneItemPooler&) = delete;

    Prefab<SceneItemBaseCtrl> itemToPool;
    /// The first size and the step. Anything below 1 counts as 1.
    int amountToPool = 20;
    /// The slots. Placing a unit can add to them, so do not place one while walking this list.
    std::vector<SceneItemBaseCtrl*> pooledItems;

    /// Fills the first slots under `container`. Units of an earlier Init are unloaded and destroyed.
    void Init(GameObject& container);
    /// The first free unit, still inactive, with every handle to its last occupant emptied.
    SceneItemBaseCtrl* GetPooledItem();
    void RescalePool();
    /// Kills and unloads every unit in use.
    void Reset();

    int pooledCount() const { return static_cast<int>(pooledItems.size()); }
    /// A new list of the live units, in slot order.
    std::vector<SceneItemBaseCtrl*> LiveUnits() const;
    const UnitLine& Line() const { return _line; }

private:
    GameObject* _container = nullptr;
    UnitLine _line;
};

}  // namespace tarnholt
