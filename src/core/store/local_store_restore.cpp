/*
 * Restores a player's progress from a JSON snapshot. SetUserData first runs IsUsable over the
 * whole snapshot and writes nothing unless it passes; then it hands each section to a helper,
 * which goes through the store's own setters so that clamping and signals still apply. Keys inside
 * the sections are matched by IdIn against known families before anything is stored under them.
 * What a missing section means differs: some leave the current values, others reset them.
 */
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/text.h"
#include "core/utils/value_readers.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"

namespace tarnholt {

using namespace Data;

namespace {

/// A member of the wrong kind would read as 0 and wipe what the player has.
bool IsUsable(const Json& data) {
    // A missing member passes; only one that is present with another kind fails.
    const auto fits = [](const Json& node, Json::Kind kind, std::initializer_list<std::string_view> keys) {
        return std::ranges::all_of(keys, [&](auto key) { return !node.Has(key) || node[key].GetKind() == kind; });
    };
    // Null passes, so a group may be left out; within an object, a single value that is not a
    // number rejects the snapshot.
    const auto holdsNumbers = [](const Json& node) {
        return (node.IsNull() || node.IsObject()) &&
               std::ranges::all_of(node.Members(), &Json::IsNumber, &JsonMember::value);
    };
    const auto winsFit = [&](const LocationItemData& location) {
        return fits(data, Json::Kind::NUMBER, {location.storeField});
    };
    const Json& troops = data["troops_data"];
    // The hired units and the deck are the only members that must be present. A snapshot without a
    // deck is refused, while one without cash is accepted and gets the initial count.
    return troops["hired_data"].IsObject() && troops["deck"].IsString() &&
           fits(data, Json::Kind::NUMBER, {Keys::XP, Keys::FUEL, Keys::CASH, Keys::COINS}) &&
           fits(data, Json::Kind::OBJECT, {"tutorial_tooltips", "daily_rewards", "truck"}) &&
           std::ranges::all_of(Items::instance->GetAllLocationItems(), winsFit) && holdsNumbers(troops["hired_data"]) &&
           holdsNumbers(troops["levels"]) && holdsNumbers(data["truck"]["levels"]) && holdsNumbers(data["boss_wins"]) &&
           holdsNumbers(data["booster_gifts"]);
}

/// The item that a key of this family names. Other keys are passed over, so that a snapshot cannot set any preference
/// it likes.
std::optional<int> IdIn(const std::string& key, const Keys::PerItem& family) {
    if (!key.starts_with(family.prefix)) return std::nullopt;
    const std::optional<int> id = Utils::TryParse<int>(std::string_view(key).substr(family.prefix.size()));
    // An empty optional compares as less than any number, so a failed parse and a negative id both
    // end as no id. After the prefix, "12" gives 12 and "-3" gives nothing.
    return id >= 0 ? id : std::nullopt;
}

void SetAllTutorialTooltipData(LocalStore& store, const Json& tooltips) {
    // The presence of the key is what marks a tooltip as played; its value is not looked at.
    // Tooltips that the snapshot lacks become unplayed.
    for (const std::string_view key : LocalStore::tutorialToolTipKeys)
        store.SetData(Keys::Tooltip(key), tooltips.Has(key));
}

void SetDailyRewardsFromData(LocalStore& store, const Json& rewards) {
    const std::vector<int> calendar = Items::instance->GetSevenDaysRewards();
    for (const auto& [key, value] : rewards.Members()) {
        const std::optional<int> id = IdIn(key, Keys::DAILY_REWARD);
        if (!id) continue;
        // One key family holds two kinds of value. Calendar days are flags and go through the bool
        // overload, to be read back by IsDailyRewardCollected; other rewards keep the text of
        // their last collection time.
        if (std::ranges::count(calendar, *id)) {
            store.SetData(Keys::DAILY_REWARD(*id), value.AsString() == "1");
        } else {
            store.SetData(Keys::DAILY_REWARD(*id), value.AsString());
        }
    }
}

// Bosses that the snapshot does not name keep their present level.
void SetAllBossData(LocalStore& store, const Json& levels) {
    for (const auto& [key, value] : levels.Members()) {
        if (const std::optional<int> boss = IdIn(key, Keys::BOSS_LEVEL)) store.SetBossLevel(*boss, value.AsInt());
    }
}

// Walks the given ids, not the snapshot's keys, so a unit or truck with no level in the snapshot
// goes back to 0.
void SetItemLevels(LocalStore& store, const std::vector<int>& itemIds, const Json& levels) {
    for (const int id : itemIds) store.SetItemLevel(id, levels[Keys::ITEM_LEVEL(id)].AsInt());
}

/// The snapshot carries the truck and its upgrades, which the player paid for; another device takes them too.
void SetAllTruckData(LocalStore& store, const Json& truck) {
    // Without a selection the current truck stays. An id that is not on the market is stored but
    // reads as the jeep in GetSelectedTruck.
    store.SelectTruck(truck["selected"].AsInt(store.GetSelectedTruck()));
    if (truck.Has("levels")) SetItemLevels(store, Items::instance->GetCatalog(CatalogIDs::TRUCKS), truck["levels"]);
}

void SetAllTroopsData(LocalStore& store, const Json& troops) {
    const std::vector<int> units = Items::instance->GetRecruitableUnits();
    for (const int unit : units) store.HireTroop(unit, Utils::GetBool(troops, {"hired_data", std::to_string(unit)}));
    SetItemLevels(store, units, troops["levels"]);
    // The deck must come last: HireTroop puts hired units into the deck as it goes, and this
    // replaces the result with the deck the player had saved.
    store.SetData(Keys::DECK, troops["deck"].AsString());
}

void SetBoostersFromData(LocalStore& store, const Json& boosters) {
    // No booster section means none are left, whereas in a section that is present, boosters it
    // does not name keep their count and level.
    if (boosters.IsNull()) return store.ResetAllBoosters();
    for (const auto& [key, value] : boosters.Members()) {
        if (const std::optional<int> id = IdIn(key, Keys::BOOSTER_COUNT)) store.SetBoosterCount(*id, value.AsInt());
        if (const std::optional<int> id = IdIn(key, Keys::BOOSTER_LEVEL)) store.SetBoosterLevel(*id, value.AsInt());
    }
}

}  // namespace

bool LocalStore::SetUserData(const Json& data) {
    Log::Info("SetUserData");
    Log::Info("{}", data.Dump());
    // Has to come before the first setter, since each one writes at once and nothing is rolled
    // back.
    if (!IsUsable(data)) {
        Log::Warning("The snapshot is unusable; nothing was restored");
        return false;
    }
    // -1 stands for a missing amount. A missing cash entry gives the initial count, a saved 0
    // stays 0, and -5 passes through here to be clamped to 0 by the setter.
    const auto currency = [&data](std::string_view key, int resourceId) {
        const int amount = data[key].AsInt(-1);
        return amount == -1 ? _InitialCount(resourceId) : amount;
    };

    if (const Json* tooltips = data.Find("tutorial_tooltips")) SetAllTutorialTooltipData(*this, *tooltips);
    const std::string name = data[Keys::NICKNAME].AsString();
    SetNickname(name.empty() ? std::string(defaultName) : name);
    SetXp(data[Keys::XP].AsInt());
    // A snapshot without fuel gives 20, the same amount as after a reset.
    SetFuelCount(data[Keys::FUEL].AsInt(FUEL_AFTER_RESET));
    // The text is stored unparsed; GetFuelProductionTime restarts production if it cannot read it.
    // With no start in the snapshot, the current one carries on.
    if (const std::string start = data[Keys::FUEL_START].AsString(); !start.empty()) SetData(Keys::FUEL_START, start);
    SetCashCount(currency(Keys::CASH, ResourceIDs::CASH));
    SetCoinCount(currency(Keys::COINS, ResourceIDs::COINS));
    if (const Json* rewards = data.Find("daily_rewards")) {
        SetDailyRewardsFromData(*this, *rewards);
    } else {
        // With no reward section, the collection times on this device are overwritten with
        // MIN_DATE_TIME, not kept.
        _ForgetRewardTimes();
    }
    for (const LocationItemData* location : _Locations()) {
        // SetWins stores what it is given, so negative counts are raised to 0 here; the upper
        // limit is applied by GetWins.
        SetWins(location->locationType, std::max(data[location->storeField].AsInt(), 0));
    }
    SetAllBossData(*this, data["boss_wins"]);
    SetAllTruckData(*this, data["truck"]);
    SetAllTroopsData(*this, data["troops_data"]);
    SetBoostersFromData(*this, data["booster_gifts"]);
    for (const std::string_view flag : Keys::SOCIAL_FLAGS) SetData(flag, Utils::GetBool(data, {flag}));
    return true;
}

}  // namespace tarnholt
