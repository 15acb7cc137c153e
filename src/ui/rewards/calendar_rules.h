#pragma once

#include <optional>

#include "core/definitions/custom_dictionary.h"

namespace tarnholt::Data {
struct DailyRewardItemData;
}

/// What the days of the reward calendar are worth. A cycle counts the calendars that were completed without a miss.
namespace tarnholt::Calendar {

using Prize = RewardTable::value_type;

/// The last entry of a table grows with each cycle; the others stay.
RewardTable Scaled(RewardTable table, int cycle);
/// What stands for a day: its last gift or else its last reward, scaled.
std::optional<Prize> MainPrizeOf(const Data::DailyRewardItemData& day, int cycle);
/// The number on a day's leaf. Later cycles count on from where the first one ended.
int NumberOf(const Data::DailyRewardItemData& day, int index, int cycle);
/// What a video adds after the claim of that day, before scaling.
std::optional<Prize> ExtraPrizeOf(int dayNumber);
/// The coins offered by the opening after a bonus, which go by the cycle; none in the first cycle and after the
/// seventh.
std::optional<int> CycleBonusOf(int cycle);

}  // namespace tarnholt::Calendar
