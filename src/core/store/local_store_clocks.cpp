#include <cmath>

#include "core/config.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/date_time.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace tarnholt {

using namespace Data;

namespace {

/// A timed reward that has never been collected is ready after this many seconds.
constexpr int FIRST_REWARD_WAIT = 10;
/// Only the first cycle of the calendar may be longer.
constexpr size_t LATER_CYCLE_LENGTH = 7;
constexpr int COOLDOWNS_UNTIL_MISSED = 2;

/// Never negative, though the player can set the clock back.
double SecondsSince(double dateTime) { return std::max(Time::Wall() - dateTime, 0.0); }

double CooldownOf(int rewardId) {
    const DailyRewardItemData* reward = Items::instance->GetDailyRewardItem(rewardId);
    return reward ? reward->time : 0;
}

}  // namespace

void LocalStore::StartFuelProduction(int elapsedTime) {
    _WriteAndReport(Keys::FUEL_START, Utils::FormatLocalDateTime(Time::Wall() - elapsedTime));
}

int LocalStore::GetFuelProductionTime() {
    const std::string stored = GetDataString(Keys::FUEL_START);
    if (stored.empty()) {
        const ResourceItemData* fuel = Items::instance->GetResourceItem(ResourceIDs::FUEL);
        const int fullTank = fuel ? ToInt(static_cast<float>(fuel->max) * fuel->productionTime) : 0;
        StartFuelProduction(fullTank);
        return fullTank;
    }
    const std::optional<double> start = Utils::ParseDateTime(stored);
    if (start) return ToInt(SecondsSince(*start));
    // A start that cannot be read would hold production at 0 for good, and the tank would never fill again.
    StartFuelProduction(0);
    return 0;
}

bool LocalStore::HasCollectedTimeOfReward(int rewardId) const {
    return Utils::ParseDateTime(GetDataString(Keys::DAILY_REWARD(rewardId))).has_value();
}

double LocalStore::GetLastCollectedTimeOfReward(int rewardId) const {
    return Utils::ParseDateTime(GetDataString(Keys::DAILY_REWARD(rewardId)))
        .value_or(Time::Wall() - CooldownOf(rewardId) + FIRST_REWARD_WAIT);
}

void LocalStore::SetRewardCollected(int rewardId, double dateTime) {
    _WriteAndReport(Keys::DAILY_REWARD(rewardId), Utils::FormatLocalDateTime(dateTime));
}

bool LocalStore::IsDailyRewardCollected(int rewardId) const { return GetDataBool(Keys::DAILY_REWARD(rewardId)); }

void LocalStore::SetDailyRewardCollected(int rewardId) {
    if (rewardId != -1) SetData(Keys::DAILY_REWARD(rewardId), true);
    _WriteAndReport(Keys::CALENDAR_TIME, Utils::FormatUtcDateTime(Time::Wall()));
}

std::vector<int> LocalStore::GetCollectedDailyRewards() const {
    std::vector<int> days = Items::instance->GetSevenDaysRewards();
    std::erase_if(days, [this](int day) { return !IsDailyRewardCollected(day); });
    return days;
}

double LocalStore::GetLastCollectedTimeOfDailyReward() {
    if (const std::optional<double> stored = Utils::ParseDateTime(GetDataString(Keys::CALENDAR_TIME))) return *stored;
    const int day = __Config::IsTestEnvironment() ? __Config::secondsRegardingDayForTest : Utils::SECONDS_PER_DAY;
    const double dayAgo = std::floor(Time::Wall()) - day;
    _WriteAndReport(Keys::CALENDAR_TIME, Utils::FormatUtcDateTime(dayAgo));
    return dayAgo;
}

int LocalStore::GetDailyRewardReadyForCollect() {
    const std::vector<int> calendar = Items::instance->GetSevenDaysRewards();
    if (calendar.empty()) return -1;
    size_t index = GetCollectedDailyRewards().size();
    const double lastClaim = GetLastCollectedTimeOfDailyReward();
    const double elapsed = SecondsSince(lastClaim);
    const double cooldown = CooldownOf(calendar[index % calendar.size()]);
    if (elapsed > COOLDOWNS_UNTIL_MISSED * cooldown) {
        ResetDailyRewardCycle();
        index = 0;
    }
    if (index >= calendar.size() || (GetDailyRewardCycle() > 0 && index >= LATER_CYCLE_LENGTH)) {
        IncrementDailyRewardCycle();
        // With no time stored, the last claim would be put a day back, and a player who returns tomorrow would be late.
        SetData(Keys::CALENDAR_TIME, Utils::FormatUtcDateTime(lastClaim));
        index = 0;
    }
    return elapsed >= cooldown ? calendar[index] : -1;
}

int LocalStore::GetTomorrowsReward() {
    const bool isOneReady = GetDailyRewardReadyForCollect() != -1;
    const std::vector<int> calendar = Items::instance->GetSevenDaysRewards();
    const size_t next = GetCollectedDailyRewards().size() + (isOneReady ? 1 : 0);
    return next < calendar.size() ? calendar[next] : -1;
}

int LocalStore::GetDailyRewardCycle() const {
    // The last prize of a day grows with every cycle, so a damaged count would pay out without end: one beyond what
    // years of daily claims can reach reads as a calendar that starts over.
    const int cycle = _GetTally(Keys::CALENDAR_CYCLE);
    return cycle <= MOST_CALENDAR_CYCLES ? cycle : 0;
}

void LocalStore::IncrementDailyRewardCycle() {
    SetData(Keys::CALENDAR_CYCLE, GetDailyRewardCycle() + 1);
    ResetAllDailyRewardsData();
    Log::Info("IncrementDailyRewardCycle");
}

void LocalStore::ResetDailyRewardCycle() {
    SetData(Keys::CALENDAR_CYCLE, 0);
    ResetAllDailyRewardsData();
    Log::Info("ResetDailyRewardCycle");
}

void LocalStore::ResetAllDailyRewardsData() {
    _ForgetRewardTimes();
    for (const int day : Items::instance->GetSevenDaysRewards()) SetData(Keys::DAILY_REWARD(day), false);
    SetData(Keys::CALENDAR_TIME, "");
}

void LocalStore::_ForgetRewardTimes() {
    for (const DailyRewardItemData& reward : Items::instance->GetAllDailyRewards()) {
        SetRewardCollected(reward.itemId, Utils::MIN_DATE_TIME);
    }
}

}  // namespace tarnholt
