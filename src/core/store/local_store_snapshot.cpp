/*
 * Collects the player's saved state from a LocalStore into one JSON object. GetUserData fills the
 * top level in a fixed order: single values come straight from its own fields or from the
 * preferences, and the nested groups come from the helpers above it, which ask the store through
 * its getters. The items to report come from the Items tables, not from what happens to be saved,
 * so a new catalog entry appears here by itself. Field names are mostly the preference keys.
 */
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "engine/storage/json.h"

namespace tarnholt {

using namespace Data;

namespace {

Json GetAllTutorialTooltipData(const LocalStore& store) {
    Json tooltips = Json::Object();
    for (const std::string_view key : LocalStore::tutorialToolTipKeys) {
        // Only played tooltips are listed, so a missing name means not played.
        if (store.IsTutorialTooltipPlayed(key)) tooltips.Set(key, 1);
    }
    return tooltips;
}

/// Every value is a text: a timed reward's time, or "1" for a day of the calendar that has been collected.
Json GetDailyRewardsData(const LocalStore& store) {
    Json rewards = Json::Object();
    for (const DailyRewardItemData& reward : Items::instance->GetAllDailyRewards()) {
        const std::string key = Keys::DAILY_REWARD(reward.itemId);
        // The flag is asked first because a calendar day keeps a flag under this key, while a
        // timed reward keeps a text there.
        rewards.Set(key, store.IsDailyRewardCollected(reward.itemId) ? "1" : store.GetDataString(key));
    }
    return rewards;
}

Json GetAllBossData(LocalStore& store) {
    Json levels = Json::Object();
    for (const int boss : Items::instance->GetCatalogMembers(CatalogIDs::BOSSES)) {
        levels.Set(Keys::BOSS_LEVEL(boss), store.GetBossLevel(boss));
    }
    return levels;
}

// Trucks and troops share this form: item 56 at level 3 becomes "item_level_56": 3.
Json ItemLevels(LocalStore& store, const std::vector<int>& itemIds) {
    Json levels = Json::Object();
    for (const int id : itemIds) levels.Set(Keys::ITEM_LEVEL(id), store.GetItemLevel(id));
    return levels;
}

Json GetAllTruckData(LocalStore& store) {
    const std::vector<int> trucks = Items::instance->GetCatalog(CatalogIDs::TRUCKS);
    return Json::Object({{"selected", store.GetSelectedTruck()}, {"levels", ItemLevels(store, trucks)}});
}

Json GetAllTroopsData(LocalStore& store) {
    const std::vector<int> units = Items::instance->GetRecruitableUnits();
    Json hired = Json::Object();
    // The bare id is the name here, so unit 56 is "56" in hired_data but "item_level_56" in
    // levels.
    for (const int unit : units) hired.Set(std::to_string(unit), store.IsTroopHired(unit) ? 1 : 0);
    return Json::Object(
        {{"hired_data", hired}, {"levels", ItemLevels(store, units)}, {"deck", store.GetDataString(Keys::DECK)}});
}

/// The counts as the player sees them: a kind never counted holds its one free booster, which a restore must not take.
Json GetBoostersData(LocalStore& store) {
    Json boosters = Json::Object();
    for (const int booster : Items::instance->GetCatalogMembers(CatalogIDs::BOOSTERS)) {
        boosters.Set(Keys::BOOSTER_COUNT(booster), store.GetBoosterCount(booster));
        boosters.Set(Keys::BOOSTER_LEVEL(booster), store.GetBoosterLevel(booster));
    }
    return boosters;
}

}  // namespace

Json LocalStore::GetUserData() {
    Json data;
    data.Set("tutorial_tooltips", GetAllTutorialTooltipData(*this));
    data.Set(Keys::NICKNAME, _nickname);
    data.Set(Keys::XP, _xp);
    data.Set(Keys::FUEL, _fuelCount);
    // The field is left out when no start time is stored, so a reader must cope with its absence.
    if (const std::string start = GetDataString(Keys::FUEL_START); !start.empty()) data.Set(Keys::FUEL_START, start);
    data.Set(Keys::CASH, _cashCount);
    data.Set(Keys::COINS, _coinCount);
    data.Set("daily_rewards", GetDailyRewardsData(*this));
    // Tallies sit at the top level under each location's storeField, which therefore must not
    // equal another name used here, such as "xp" or "truck".
    for (const LocationItemData* location : _Locations())
        data.Set(location->storeField, _GetTally(location->storeField));
    data.Set("boss_wins", GetAllBossData(*this));
    data.Set("truck", GetAllTruckData(*this));
    data.Set("troops_data", GetAllTroopsData(*this));
    data.Set("booster_gifts", GetBoostersData(*this));
    // Unlike the tooltips, a flag that is not set is still written, as 0.
    for (const std::string_view flag : Keys::SOCIAL_FLAGS) data.Set(flag, GetDataBool(flag) ? 1 : 0);
    return data;
}

}  // namespace tarnholt
