/*
 * Answers questions about units, bosses and boosters by combining the Items tables with the
 * player's progress in LocalStore. The functions keep no state, so each answer follows the current
 * progress. Missing data gives the cautious result: locked, null or -1.
 */
#include "core/utils/item_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/definitions/items.h"
#include "core/store/local_store.h"

namespace tarnholt::Utils {

namespace {

using namespace Data;

constexpr std::array NEVER_LOCKED{SceneItemIDs::PILLBOX, SceneItemIDs::SPY_GIRL, SceneItemIDs::COMMANDO,
                                  SceneItemIDs::MORTAR_INFANTRY};

std::pair<float, float> FirstAndLastValue(const SceneItemData& item, StatType type) {
    switch (type) {
        // In this data hitPoints is the damage dealt; the health is in healthPoints.
        case StatType::DAMAGE: return {item.hitPoints, item.hitPointsMax};
        case StatType::HEALTH: return {item.healthPoints, item.healthPointsMax};
        case StatType::RANGE: return {item.attackRange, item.attackRangeMax};
        // Equal ends make the speed the same at every level.
        case StatType::SPEED: return {item.speed, item.speed};
        case StatType::DURATION: break;
    }
    return {0, 0};
}

}  // namespace

bool IsItemLocked(int itemId) {
    const SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    if (!item) return true;
    // Comes after the lookup, so an id from this list that has no scene item still counts as
    // locked.
    if (std::ranges::count(NEVER_LOCKED, itemId)) return false;
    const LocalStore& store = *LocalStore::instance;
    const int progress = item->isVehicle ? store.GetWins(LocationType::LOCATION_1) : store.currentRank();
    // For a vehicle unlockRank is a number of wins: with 3 it is locked at 2 wins and open at 3.
    return progress < item->unlockRank;
}

bool IsBossUnlocked(int bossId) {
    const BossItemData* boss = Items::instance->GetBossItem(bossId);
    const UnitLevelItemData* firstLevel = Items::instance->GetBossLevelItem(1);
    // The unlock ranks are keyed by the item id of the level, not by its number, so level 1 is
    // looked up first. A boss without an entry for it stays locked.
    const int* rank = boss && firstLevel ? boss->levelUnlocks.Find(firstLevel->itemId) : nullptr;
    return rank && LocalStore::instance->currentRank() >= *rank;
}

float GetLevelItemValue(const SceneItemData& sceneItemData, int level, bool isBossItem, StatType type) {
    const auto [first, last] = FirstAndLastValue(sceneItemData, type);
    const size_t levels = (isBossItem ? Items::instance->GetBossLevels() : Items::instance->GetUnitLevels()).size();
    // Without levels the division below would be by zero.
    if (levels == 0) return first;
    const float steps = static_cast<float>(level) - (isBossItem ? 1.0f : 0.0f);
    // From 100 to 200 over 10 levels each step adds 10: a unit at level 3 has 130, a boss 120, as
    // it starts one level later. The level is not clamped, so one beyond the table goes past the
    // last value.
    return first + (last - first) / static_cast<float>(levels) * steps;
}

const BoosterLevelItemData* GetBoosterLevelItem(int boosterId, int level) {
    if (level > BoosterPackItemData::TOP_LEVEL) return nullptr;
    switch (boosterId) {
        case BoosterPackItemIDs::PRODUCTION_2X: return Items::instance->GetBooster2xProductionLevelItem(level);
        case BoosterPackItemIDs::SHIELD: return Items::instance->GetBoosterShieldLevelItem(level);
        case BoosterPackItemIDs::ATTACK_2X: return Items::instance->GetBooster2XAttackLevelItem(level);
        default: return nullptr;
    }
}

// Goes through the catalog in order, so the first boss linked to the unit wins.
int GetBossItemFromUnit(int unitId) {
    for (const int bossId : Items::instance->GetCatalog(CatalogIDs::BOSSES)) {
        const BossItemData* boss = Items::instance->GetBossItem(bossId);
        if (boss && boss->linkedUnit == unitId) return bossId;
    }
    return -1;
}

}  // namespace tarnholt::Utils
