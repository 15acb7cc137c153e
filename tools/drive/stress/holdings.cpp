/*
 * Boils a save down to totals per key, adding rewards still queued to amounts already stored, so
 * that two saves can be compared or their difference printed.
 */
#include "drive/stress/holdings.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/item_ids.h"
#include "core/store/preference_keys.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

constexpr Keys::PerItem CRATE{"crate_"};
constexpr std::string_view POSSESSIONS[] = {Keys::XP,
                                            Keys::COINS,
                                            Keys::CASH,
                                            Keys::FUEL,
                                            Keys::ITEM_LEVEL.prefix,
                                            Keys::TROOP_HIRED.prefix,
                                            Keys::BOOSTER_COUNT.prefix,
                                            Keys::DAILY_REWARD.prefix,
                                            "wins_"};

// Queued money goes under the same key as stored money, so the two add up; any other item counts
// as a booster.
std::string KeyOfReward(int itemId) {
    switch (itemId) {
        case Data::ResourceIDs::XP: return std::string(Keys::XP);
        case Data::ResourceIDs::COINS: return std::string(Keys::COINS);
        case Data::ResourceIDs::CASH: return std::string(Keys::CASH);
        case Data::ResourceIDs::FUEL: return std::string(Keys::FUEL);
        default: return Keys::BOOSTER_COUNT(itemId);
    }
}

}  // namespace

Holdings HoldingsOf(const PreferenceMap& save) {
    Holdings holdings;
    Json owed;
    for (const auto& [key, value] : save) {
        const int* amount = std::get_if<int>(&value);
        const auto names = [&key = key](std::string_view prefix) { return key.starts_with(prefix); };
        // Keys match by prefix and only integers count, so a text value under such a key is passed
        // over.
        if (amount && std::ranges::any_of(POSSESSIONS, names)) holdings[key] = *amount;
        if (key == Keys::PENDING_REWARDS) owed = Json::TryParse(std::get<std::string>(value)).value_or(Json());
    }
    // Queued amounts are added only after the loop, because the plain assignment there would
    // overwrite them: 300 coins stored and 50 queued give 350.
    for (const Json& pair : owed["rewards"].Items()) holdings[KeyOfReward(pair[size_t{0}].AsInt())] += pair[1].AsInt();
    for (const Json& pair : owed["crates"].Items()) holdings[CRATE(pair[size_t{0}].AsInt())] += pair[1].AsInt();
    // A key stored as 0 must compare equal to a key that is absent.
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

bool HasCrates(const Holdings& holdings) {
    return std::ranges::any_of(holdings, [](const auto& entry) { return entry.first.starts_with(CRATE.prefix); });
}

std::string DescribeChange(const Holdings& from, const Holdings& to) {
    Holdings change = to;
    // A key missing from `to` starts at 0 here, so a crate that went from 1 to none shows as -1.
    for (const auto& [key, amount] : from) change[key] -= amount;
    std::string text;
    for (const auto& [key, amount] : change) {
        if (amount != 0) text += fmt::format("{}{} {:+}", text.empty() ? "" : ", ", key, amount);
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace tarnholt
