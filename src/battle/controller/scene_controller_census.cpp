/*
 * Counts the units of a kind on either side and finds the foremost unit of each. The counts go
 * through a pool's LiveUnits, while the search for the front walks all pooled items and applies
 * its own test, MarksTheFront. The sniper flags are stored results of such a count, not live
 * values.
 */
#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"

namespace tarnholt {

namespace {

int CountUnits(const SceneItemPooler& pool, int unitId) {
    int count = 0;
    for (const SceneItemBaseCtrl* unit : pool.LiveUnits()) count += unit->ItemId() == unitId;
    return count;
}

/// A wrecked vehicle still marks the front for as long as it stands there.
bool MarksTheFront(const SceneItemBaseCtrl& unit) {
    if (!unit.Object().IsActiveSelf()) return false;
    const Data::SceneItemData& item = *unit.itemData;
    // These can be active on the field without showing how far a side has advanced. The money
    // bonus is left out on the player's side only.
    if (item.dragAndDrop || (!unit.isEnemy && item.itemId == Data::SceneItemIDs::MONEY_BONUS_ITEM)) return false;
    return !unit.waitingToUnload || item.isVehicle;
}

/// `direction` is the sign of the way in which that side advances.
SceneItemBaseCtrl* FindFrontUnit(const SceneItemPooler& pool, float direction) {
    SceneItemBaseCtrl* front = nullptr;
    for (SceneItemBaseCtrl* unit : pool.pooledItems) {
        if (!MarksTheFront(*unit)) continue;
        // The sign lets one comparison serve both sides. With 1, units at 3 and 5 give the one at
        // 5; with -1, units at 6 and 8 compare as -6 and -8 and give the one at 6. On a tie the
        // earlier in the pool stays, and with no candidate the answer is null.
        if (!front || unit->currentPositionX * direction > front->currentPositionX * direction) front = unit;
    }
    return front;
}

}  // namespace

int SceneController::GetUnitMaxCount(int unitId) const {
    return Items::instance->maxCounts.Get(unitId, Items::UNLIMITED_UNITS);
}

bool SceneController::IsMaxCountReached(int unitId) const {
    // The limit itself counts as reached: with a maximum of 3, three live units block the fourth.
    return GetUserUnitCount(unitId) >= GetUnitMaxCount(unitId);
}

bool SceneController::IsMaxCountReachedEnemy(int unitId) const {
    return GetEnemyUnitCount(unitId) >= GetUnitMaxCount(unitId);
}

int SceneController::GetUserUnitCount(int unitId) const { return CountUnits(userUnitsPooler, unitId); }

int SceneController::GetEnemyUnitCount(int unitId) const { return CountUnits(enemyUnitsPooler, unitId); }

std::vector<SceneItemBaseCtrl*> SceneController::GetUserUnits(int unitId) const {
    std::vector<SceneItemBaseCtrl*> units;
    for (SceneItemBaseCtrl* unit : userUnitsPooler.LiveUnits()) {
        if (unit->ItemId() == unitId) units.push_back(unit);
    }
    return units;
}

SceneItemBaseCtrl* SceneController::GetFrontUnitUser() const { return FindFrontUnit(userUnitsPooler, 1); }

SceneItemBaseCtrl* SceneController::GetFrontUnitEnemy() const { return FindFrontUnit(enemyUnitsPooler, -1); }

// The flags keep their values until the next call, so whatever changes the number of snipers has
// to call this. AddSceneItem does so for each sniper it places.
void SceneController::UpdateSniperPresence() {
    userSniperPresence = GetUserUnitCount(Data::SceneItemIDs::SNIPER) > 0;
    enemySniperPresence = GetEnemyUnitCount(Data::SceneItemIDs::SNIPER) > 0;
}

}  // namespace tarnholt
