/*
 * Builds preference maps for players at various points of the game, layered on one another:
 * MidGameSave sometimes begins with SeasonedSave, FinishedSave begins with it, and GarbledSave
 * spoils a FinishedSave. Nothing is stored here; the caller gets the map and applies it.
 * FinishedSave and GarbledSave also need the assets folder, because item ids, storage keys and
 * level counts come from the definitions.
 */
#include "drive/saves.h"

#include <limits>

#include "core/definitions/import.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "engine/base/random.h"
#include "engine/platform/files.h"

namespace tarnholt {
namespace {

using namespace Data;

constexpr std::string_view FIRST_LOCATION_WINS = "wins_location_1";
constexpr int FORTUNE = 5000000;

// Replaces the value of a key that is already there, which is what lets one save start from
// another and override parts of it.
void Put(PreferenceMap& save, std::string_view key, PreferenceValue value) {
    save[std::string(key)] = std::move(value);
}

// A file that gives no text is passed on as empty text, so what comes of it is decided by
// ImportDefinitions.
AppConfig ReadDefinitions(const std::filesystem::path& assetsFolder) {
    return ImportDefinitions(ReadFile(assetsFolder / "definitions.json").value_or(""));
}

// Picks without regard to the key, so a number may land where text belongs and the other way
// round. The list holds both ends of int, digits too long for an int, and bytes that are not
// UTF-8.
PreferenceValue Nonsense(Random& random) {
    using Limits = std::numeric_limits<int>;
    const std::vector<PreferenceValue> values{
        Limits::min(),
        -2,
        -1,
        0,
        7,
        56,
        259,
        999,
        1000000,
        Limits::max(),
        "",
        "many",
        "-1",
        "56,56,,x,259,68,1e99",
        "\xff\xfe",
        std::string(500, 'W'),
        "0001-01-01T00:00:00",
        "9999-12-31T23:59:59",
        "99999999999999999999",
        R"({"rewards":[[148,2147483647],[155,2147483647],[56,3],[-1,1]],"crates":[[291,2],[148,1]]})"};
    return random.Pick(values);
}

}  // namespace

PreferenceMap SeasonedSave() {
    using namespace TutorialIDs;
    PreferenceMap save;
    Put(save, FIRST_LOCATION_WINS, 26);
    Put(save, Keys::XP, 900);
    Put(save, Keys::COINS, 12450);
    Put(save, Keys::CASH, 36);
    for (const int lesson : {INTRO, DRAG_AND_DROP, SWIPE, BOOSTER, UPGRADES}) Put(save, Keys::TUTORIAL(lesson), 1);
    for (const std::string_view hint : LocalStore::tutorialToolTipKeys) Put(save, Keys::Tooltip(hint), 1);
    return save;
}

PreferenceMap MidGameSave(Random& random) {
    // A beginner starts from an empty map, so no lesson or hint is marked as seen.
    const bool isBeginner = random.Int(0, 2) == 0;
    PreferenceMap save = isBeginner ? PreferenceMap() : SeasonedSave();
    const int wins = isBeginner ? random.Int(1, 10) : random.Int(10, 100);
    Put(save, FIRST_LOCATION_WINS, wins);
    // Experience follows the wins: 10 wins at a drawn rate of 40 give 400.
    Put(save, Keys::XP, wins * random.Int(10, 80));
    Put(save, Keys::COINS, random.Pick(std::array{0, 300, 50000}));
    Put(save, Keys::CASH, random.Pick(std::array{0, 30, 900}));
    // 20 stands twice, so it holds two of the four places in the draw.
    Put(save, Keys::FUEL, random.Pick(std::array{0, 3, 20, 20}));
    return save;
}

PreferenceMap FinishedSave(const std::filesystem::path& assetsFolder) {
    const AppConfig config = ReadDefinitions(assetsFolder);
    PreferenceMap save = SeasonedSave();
    for (const std::string_view key : {Keys::XP, Keys::COINS, Keys::CASH}) Put(save, key, FORTUNE);
    Put(save, Keys::FUEL, 200);
    Put(save, Keys::BOMBER_UNLOCKED, 1);
    // The definitions name the key under which a location's wins are kept.
    for (const LocationItemData& location : config.locationItems) Put(save, location.storeField, location.endMission);
    for (const BossItemData& boss : config.bossItems) {
        // A boss with an odd id gets one level less than the count: with 5 boss levels, boss 4
        // gets 5 and boss 3 gets 4.
        Put(save, Keys::BOSS_LEVEL(boss.itemId), static_cast<int>(config.bossLevelItems.size()) - boss.itemId % 2);
    }
    for (const SceneItemData& unit : config.sceneItems) {
        Put(save, Keys::TROOP_HIRED(unit.itemId), 1);
        Put(save, Keys::ITEM_LEVEL(unit.itemId), static_cast<int>(config.unitLevelItems.size()));
    }
    for (const int booster : BoosterPackItemIDs::ALL) {
        Put(save, Keys::BOOSTER_COUNT(booster), 50);
        Put(save, Keys::BOOSTER_LEVEL(booster), BoosterPackItemData::TOP_LEVEL);
    }
    return save;
}

PreferenceMap GarbledSave(const std::filesystem::path& assetsFolder, Random& random) {
    using namespace Keys;
    PreferenceMap save = FinishedSave(assetsFolder);
    // Assigns to values in place and adds no keys, so the loop's iterators stay valid.
    for (auto& [key, value] : save) {
        if (random.Int(0, 3) == 0) value = Nonsense(random);
    }
    // FinishedSave does not set these keys by name, so the loop above cannot be relied on to spoil
    // them.
    for (const std::string_view key :
         {NICKNAME, AVATAR, FUEL_START, SELECTED_LOCATION, MUSIC_ON, LANGUAGE, DECK, TRUCK, SKIN, DEFEAT_COUNT,
          CALENDAR_TIME, CALENDAR_CYCLE, PENDING_REWARDS, DECK_SET_UP}) {
        Put(save, key, Nonsense(random));
    }
    // The range is a data member of a temporary, which the language keeps alive for the whole
    // loop.
    for (const DailyRewardItemData& reward : ReadDefinitions(assetsFolder).dailyRewardItems) {
        Put(save, DAILY_REWARD(reward.itemId), random.Int(0, 2) ? Nonsense(random) : 1);
    }
    return save;
}

}  // namespace tarnholt
