/*
 * Answers lookups over the game's item lists by id, level, name or mission range. The public
 * methods are thin: they choose a list and a key, and the templates at the top do the searching. A
 * record that is not found comes back as nullptr. Methods that build on another lookup turn that
 * into a nullptr, an empty vector or a fallback of their own, so callers of the pointer getters
 * have to test the result.
 */
#include <fmt/core.h>

#include "core/definitions/items.h"

namespace tarnholt {

using namespace Data;

namespace {

// Searches linearly on the member that field points to; when several records match, the earliest
// wins. The result points at the element inside the vector, so it must not be kept once that
// vector reallocates or is destroyed.
template <typename Record, typename Value>
const Record* FindFirst(const std::vector<Record>& records, Value value, Value Record::*field) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

template <typename Record>
const Record* ById(const std::vector<Record>& records, int itemId) {
    return FindFirst(records, itemId, &Record::itemId);
}

// Goes by position and ignores the record's own fields, so the list has to be in level order
// without gaps. With 5 records, levels 1 to 5 give elements 0 to 4, while 0, 6 or a negative level
// gives nullptr.
template <typename Record>
const Record* ByLevel(const std::vector<Record>& records, int level) {
    return level >= 1 && level <= std::ssize(records) ? &records[level - 1] : nullptr;
}

// The index must map to pointers, because a missing key is answered with nullptr.
template <typename Index, typename Key>
typename Index::mapped_type FromIndex(const Index& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

int LocationIdOf(LocationType type) {
    switch (type) {
        case LocationType::LOCATION_1: return LocationIDs::LOCATION_1;
        case LocationType::COLDWAR: return LocationIDs::COLDWAR;
        case LocationType::INTENSE_WAR: return LocationIDs::INTENSE_WAR;
        case LocationType::LOCATION_2: return LocationIDs::LOCATION_2;
        case LocationType::LOCATION_3: return LocationIDs::LOCATION_3;
        case LocationType::LOCATION_4: return LocationIDs::LOCATION_4;
    }
    // Reached for a value that has no case above; GetLocationItem then searches for the id -1.
    return -1;
}

}  // namespace

const SceneItemData* Items::GetSceneItemById(int itemId) const { return FromIndex(_sceneItemsById, itemId); }
const UnitLevelItemData* Items::GetUnitLevelItemById(int itemId) const { return ById(GetUnitLevels(), itemId); }
const MissionItemData* Items::GetMissionItemFromId(int itemId) const { return ById(GetAllMissionItems(), itemId); }
const BossItemData* Items::GetBossItem(int bossId) const { return ById(GetAllBossItems(), bossId); }
const LocationItemData* Items::GetLocationItem(int locationId) const { return ById(GetAllLocationItems(), locationId); }
const ResourceItemData* Items::GetResourceItem(int itemId) const { return ById(GetAllResourceItems(), itemId); }
const MarketItemData* Items::GetMarketItem(int itemId) const { return ById(GetAllMarketItems(), itemId); }
const ShopItemData* Items::GetShopItem(int itemId) const { return ById(GetAllShopItems(), itemId); }
const CrateItemData* Items::GetCrateItem(int itemId) const { return ById(GetAllCrateItems(), itemId); }
const OtherGamesItemData* Items::GetOtherGameItem(int itemId) const { return ById(GetAllOthersGameItems(), itemId); }
const DialoguesData* Items::GetDialogueItem(int itemId) const { return ById(GetAllDialogueItems(), itemId); }
const DailyRewardItemData* Items::GetDailyRewardItem(int itemId) const { return ById(GetAllDailyRewards(), itemId); }
const SpinWheelItemData* Items::GetSpinWheelItem(int itemId) const { return ById(GetAllSpinWheelItems(), itemId); }

const BoosterPackItemData* Items::GetBoosterPackItem(int itemId) const {
    return ById(GetAllBoosterPackItems(), itemId);
}

const ProjectileItemData* Items::GetProjectileItem(int projectileId) const {
    return ById(GetAllProjectileItems(), projectileId);
}

const LocalNotificationData* Items::GetLocalNotificationItem(int itemId) const {
    return ById(GetAllLocalNotificationItems(), itemId);
}

const PlayerLevelItemData* Items::GetPlayerLevelItem(int level) const {
    return ByLevel(GetAllPlayerLevelItems(), level);
}

const UnitLevelItemData* Items::GetUnitLevelItem(int level) const { return ByLevel(GetUnitLevels(), level); }

// The bound is strict, so the last entry of the list is not handed out here: with 10 entries,
// levels 1 to 9 are found and level 10 gives nullptr.
const UnitLevelItemData* Items::GetBossLevelItem(int level) const {
    return level < std::ssize(GetBossLevels()) ? ByLevel(GetBossLevels(), level) : nullptr;
}

const BoosterLevelItemData* Items::GetBooster2XAttackLevelItem(int level) const {
    return ByLevel(GetBooster2XAttackLevels(), level);
}

const BoosterLevelItemData* Items::GetBooster2xProductionLevelItem(int level) const {
    return ByLevel(GetBooster2xProductionLevels(), level);
}

const BoosterLevelItemData* Items::GetBoosterShieldLevelItem(int level) const {
    return ByLevel(GetBoosterShieldLevels(), level);
}

// Walks down from the highest rank to the first one whose requiredXP is covered. With thresholds
// 0, 100 and 300, an xp of 150 fails rank 3 and stops at rank 2. Inside the loop the rank lies
// between 2 and the list size, so the level lookup cannot give nullptr.
int Items::GetPlayerRankFromXP(int xp) const {
    auto rank = static_cast<int>(GetAllPlayerLevelItems().size());
    while (rank > 1 && GetPlayerLevelItem(rank)->requiredXP > xp) --rank;
    // An empty list starts the walk at 0, and this lifts the answer to rank 1.
    return std::max(rank, 1);
}

// The number is padded to two digits to match the index keys: 7 looks up CAMPAIGN_07, and 123
// looks up CAMPAIGN_123.
const MissionItemData* Items::GetMissionItem(int mission) const {
    return FromIndex(_missionsByName, fmt::format("CAMPAIGN_{:02}", mission));
}

const MissionItemData* Items::GetLinkedMissionItemFromBossId(int bossId) const {
    const BossItemData* boss = GetBossItem(bossId);
    return boss ? GetMissionItemFromId(boss->linkedMission) : nullptr;
}

// Matches the mission that a tutorial targets, not the tutorial's own id.
const TutorialItemData* Items::GetTutorialItem(int mission) const {
    return FindFirst(GetAllTutorialItems(), mission, &TutorialItemData::targettedMission);
}

// Both ends of a location's range count as inside. The order of LocationIDs::ALL decides if ranges
// overlap, and a mission outside them all falls back to LOCATION_1.
LocationType Items::GetLocationType(int mission) const {
    for (const int id : LocationIDs::ALL) {
        const LocationItemData* location = GetLocationItem(id);
        if (location && location->startMisison <= mission && mission <= location->endMission)
            return location->locationType;
    }
    return LocationType::LOCATION_1;
}

// Translates the type to its fixed id first, whereas GetLocationItemFromLocationType compares the
// type stored in the records.
const LocationItemData* Items::GetLocationItem(LocationType locationType) const {
    return GetLocationItem(LocationIdOf(locationType));
}

const LocationItemData* Items::GetLocationItemFromLocationType(LocationType locationType) const {
    return FindFirst(GetAllLocationItems(), locationType, &LocationItemData::locationType);
}

// The ids come ordered by their position in the catalog; an unknown catalog gives an empty vector.
std::vector<int> Items::GetCatalog(int catalogId) const {
    const MarketItemData* catalog = GetMarketItem(catalogId);
    return catalog ? catalog->GetItems() : std::vector<int>();
}

// Takes the keys of the table directly, without arranging them by position as GetCatalog does.
std::vector<int> Items::GetCatalogMembers(int catalogId) const {
    const MarketItemData* catalog = GetMarketItem(catalogId);
    return catalog ? catalog->items.Keys() : std::vector<int>();
}

// Drops the mask from the troops catalog and keeps the order of the rest. The vector is a copy, so
// the catalog itself is unchanged.
std::vector<int> Items::GetRecruitableUnits() const {
    std::vector<int> units = GetCatalog(CatalogIDs::TROOPS);
    std::erase(units, SceneItemIDs::MASK);
    return units;
}

std::vector<int> Items::GetSevenDaysRewards() const { return GetCatalog(CatalogIDs::CALENDAR); }

std::vector<int> Items::GetNPCList() const { return GetCatalogMembers(CatalogIDs::ENEMY_UNITS); }

}  // namespace tarnholt
