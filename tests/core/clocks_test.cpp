/*
 * Checks what the store makes of time: fuel production, the daily reward calendar, timed rewards
 * and the stopwatch. Tests move wallClock and the TZ variable by hand and then ask the store
 * again, so nothing waits in real time. The time zone belongs to the whole process, so the fixture
 * remembers it at the start and its destructor puts it back.
 */
#include <cstdlib>
#include <ctime>

#include "core/utils/date_time.h"
#include "support/core_test.h"

namespace tarnholt {
namespace {

constexpr int DAY = Utils::SECONDS_PER_DAY;
constexpr int FIRST_DAY = 1501;

class ClocksTest : public CoreTest {
protected:
    ~ClocksTest() override { SetTimeZone(_timeZone ? _timeZone->c_str() : nullptr); }

    static void SetTimeZone(const char* zone) {
        // The 1 lets setenv replace an existing value, and tzset makes the C library read the
        // variable again.
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    // Moves on a day before each claim and expects the ids from FIRST_DAY upwards, so a call has
    // to begin where a cycle begins.
    void CollectDays(int count) {
        for (int day = 0; day < count; ++day) {
            wallClock += DAY;
            ASSERT_EQ(store->GetDailyRewardReadyForCollect(), FIRST_DAY + day);
            store->SetDailyRewardCollected(FIRST_DAY + day);
        }
    }

private:
    // Copied, since setenv may invalidate the pointer from getenv. An empty optional stands for an
    // unset variable, which differs from an empty one.
    std::optional<std::string> _timeZone = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(ClocksTest, FuelProductionIgnoresTheTimeZoneAndAClockSetBack) {
    EXPECT_EQ(store->GetFuelProductionTime(), 20 * 300) << "a new player's tank is full";
    // POSIX zones count westwards: this one is 3:30 behind UTC, and EAST-9 is nine hours ahead.
    SetTimeZone("WEST3:30");
    store->StartFuelProduction(125);
    // The start is dated back by the 125 seconds already produced: 12:00:00 UTC becomes 11:57:55,
    // or 08:27:55 in this zone.
    EXPECT_EQ(store->GetDataString("fuel_production_start_time"), "2025-01-01T08:27:55-03:30");
    SetTimeZone("EAST-9");
    wallClock += 10.9;
    // 125 + 10.9 seconds, with the fraction dropped.
    EXPECT_EQ(store->GetFuelProductionTime(), 135);
    wallClock -= DAY;
    EXPECT_EQ(store->GetFuelProductionTime(), 0);
}

TEST_F(ClocksTest, ADamagedFuelProductionStartStartsProductionAgain) {
    store->SetData("fuel_production_start_time", "yesterday");
    // This read also stores a new start, from which the next one counts its 30 seconds.
    EXPECT_EQ(store->GetFuelProductionTime(), 0);
    wallClock += 30;
    EXPECT_EQ(store->GetFuelProductionTime(), 30);
}

TEST_F(ClocksTest, DateTimeTexts) {
    // Eleven hours behind UTC, the local text of the earliest time falls on the day before, and it
    // must still read back.
    SetTimeZone("WEST11");
    EXPECT_EQ(Utils::ParseDateTime(Utils::FormatLocalDateTime(Utils::MIN_DATE_TIME)), Utils::MIN_DATE_TIME);
    EXPECT_EQ(Utils::ParseDateTime("2025-01-01T13:00:00.250+01:00"), WALL_START);
    for (const char* text :
         {"", "soon", "2025-01-01", "2025-02-30T12:00:00Z", "2025-01-01T24:00:00Z", "2025-01-01T12:00:00+1"}) {
        EXPECT_FALSE(Utils::ParseDateTime(text)) << text;
    }
}

TEST_F(ClocksTest, TheCalendarGivesOneEntryADay) {
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), FIRST_DAY);
    EXPECT_EQ(store->GetTomorrowsReward(), FIRST_DAY + 1);
    store->SetDailyRewardCollected(FIRST_DAY);
    // A claim opens the next day after exactly one day, and two full days later it is still open.
    // A clock set back opens nothing.
    for (const auto& [elapsed, ready] :
         {std::pair(-5 * DAY, -1), {DAY - 1, -1}, {DAY, FIRST_DAY + 1}, {2 * DAY, FIRST_DAY + 1}}) {
        wallClock = WALL_START + elapsed;
        EXPECT_EQ(store->GetDailyRewardReadyForCollect(), ready) << elapsed;
        EXPECT_EQ(store->GetTomorrowsReward(), FIRST_DAY + (ready == -1 ? 1 : 2)) << elapsed;
    }
}

TEST_F(ClocksTest, LaterCyclesAreSevenDaysAndAMissedDayStartsOver) {
    CollectDays(7);
    wallClock += DAY;
    EXPECT_EQ(store->GetTomorrowsReward(), -1);
    // The first cycle has this eighth day. The seven claims that follow make up the whole of cycle
    // 1.
    store->SetDailyRewardCollected(FIRST_DAY + 7);
    CollectDays(7);
    EXPECT_EQ(store->GetDailyRewardCycle(), 1);
    CollectDays(2);
    EXPECT_EQ(store->GetDailyRewardCycle(), 2);

    // One second more than two days after the last claim counts as missed and resets the cycle as
    // well.
    wallClock += 2 * DAY + 1;
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), FIRST_DAY);
    EXPECT_EQ(store->GetDailyRewardCycle(), 0);
}

TEST_F(ClocksTest, ANewCycleBeginsADayAfterTheLastClaimAndIsNotMissed) {
    CollectDays(8);
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), -1);
    EXPECT_EQ(store->GetTomorrowsReward(), FIRST_DAY);
    wallClock += DAY + 60;
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), FIRST_DAY);
    // Cycle 1, not 0, tells a new cycle from a calendar that started over.
    EXPECT_EQ(store->GetDailyRewardCycle(), 1);
}

TEST_F(ClocksTest, ADayLastsTwentySecondsInStaging) {
    __Config::Load(Data::ENVIRONMENT::STAGING);
    LoadCore();
    store->SetDailyRewardCollected(store->GetDailyRewardReadyForCollect());
    wallClock += 20;
    EXPECT_EQ(store->GetDailyRewardReadyForCollect(), FIRST_DAY + 1);
}

TEST_F(ClocksTest, ATimedRewardIsFirstReadyAfterTenSeconds) {
    EXPECT_FALSE(store->HasCollectedTimeOfReward(197));
    // With nothing stored the answer lies 7190 seconds back, which leaves ten of 7200 to run.
    EXPECT_EQ(store->GetLastCollectedTimeOfReward(197), WALL_START - 7200 + 10);
}

TEST_F(ClocksTest, AStopwatchRunsAcrossRestarts) {
    store->SetData("watch", "junk");
    EXPECT_EQ(store->markedTimer.GetElapsedTime("watch"), 0);
    store->markedTimer.Register("watch");
    EXPECT_EQ(store->GetDataString("watch"), "638713296000000000");
    RestartCore();
    wallClock = WALL_START + 90.25;
    // Registering again after the restart must keep the first start; only the unreadable value was
    // replaced.
    store->markedTimer.Register("watch");
    EXPECT_EQ(store->markedTimer.GetElapsedTime("watch"), 90.25f);
    wallClock = WALL_START - 1;
    EXPECT_EQ(store->markedTimer.GetElapsedTime("watch"), 0);
}

}  // namespace
}  // namespace tarnholt
