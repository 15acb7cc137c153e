/*
 * Computes the prizes and day numbers of the reward calendar from a day's record, its index and
 * the cycle. The functions keep no state, and an empty optional means that there is no prize.
 */
#include "ui/rewards/calendar_rules.h"

#include <cmath>
#include <iterator>

#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/utils/value_readers.h"

namespace tarnholt::Calendar {

namespace {

using namespace Data::ResourceIDs;

constexpr int DAYS_PER_LATER_CYCLE = 7;
/// The first cycle ends with day 10, so that the second begins with day 11.
constexpr int LATER_CYCLE_OFFSET = 4;

constexpr std::pair<int, Prize> EXTRA_PRIZES[] = {
    {1, {COINS, 40}}, {2, {COINS, 70}},  {3, {COINS, 100}}, {4, {CASH, 10}},
    {5, {FUEL, 15}},  {6, {COINS, 150}}, {7, {COINS, 200}}, {10, {CASH, 20}},
};

/// The coins that the opening after a bonus offers in cycles 1 to 7.
constexpr int CYCLE_BONUSES[] = {100, 70, 100, 10, 15, 150, 200};

}  // namespace

// Adds multiplier * amount * cycle to the last entry, rounded down. With a multiplier of 0.5, 100
// in cycle 2 becomes 100 + 100 = 200; cycle 0 changes nothing. The product saturates rather than
// overflows.
RewardTable Scaled(RewardTable table, int cycle) {
    if (table.empty()) return table;
    const auto [id, amount] = table.PairAt(table.size() - 1);
    const float growth = __Config::dailyRewardCycleMultiplier * static_cast<float>(SaturatingMultiply(amount, cycle));
    table.Set(id, ToInt(std::floor(static_cast<float>(amount) + growth)));
    return table;
}

std::optional<Prize> MainPrizeOf(const Data::DailyRewardItemData& day, int cycle) {
    const RewardTable table = Scaled(day.gifts.empty() ? day.rewards : day.gifts, cycle);
    if (table.empty()) return {};
    return table.PairAt(table.size() - 1);
}

// The first cycle reads the number from the day's name. Later ones compute it from a zero-based
// index: cycle 1 runs from 7 + 0 + 4 = 11 to 17, and cycle 2 starts at 18.
int NumberOf(const Data::DailyRewardItemData& day, int index, int cycle) {
    if (cycle <= 0) return Utils::ParseStringToInt(day.name);
    return SaturatingAdd(SaturatingMultiply(DAYS_PER_LATER_CYCLE, cycle), index + LATER_CYCLE_OFFSET);
}

std::optional<Prize> ExtraPrizeOf(int dayNumber) {
    for (const auto& [day, prize] : EXTRA_PRIZES) {
        if (day == dayNumber) return prize;
    }
    // Days 8 and 9, and those after 10, have no entry.
    return {};
}

std::optional<int> CycleBonusOf(int cycle) {
    if (cycle < 1 || cycle > std::ssize(CYCLE_BONUSES)) return {};
    return CYCLE_BONUSES[cycle - 1];
}

}  // namespace tarnholt::Calendar
