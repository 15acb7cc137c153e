#include "battle/controller/scene_controller.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

using namespace Data;

constexpr double ONE_DAY = 86400;

void CollectRewards(Driver& driver) {
    SceneController::instance->AddToEarnedRewards({{ResourceIDs::COINS, 90}, {ResourceIDs::XP, 30}});
    SceneController::instance->CheckAndUpdateEarnedRewards();
    driver.Wait(0.8);
}

/// Grants crates and, unless the time is 0, shows the first that long after its tap.
auto OpenCrates(int crateId, int count, double seconds) {
    return [=](Driver& driver) {
        SceneController::instance->GrantCrates(crateId, count);
        if (seconds == 0) return;
        driver.Tap("CrateButton");
        driver.Wait(seconds - 0.5);
    };
}

/// Opens the calendar on the day after so many claims in a row.
void OpenCalendar(Driver& driver, int claims) {
    LocalStore& store = *LocalStore::instance;
    for (int day = 0; day < claims; ++day) {
        store.SetDailyRewardCollected(store.GetDailyRewardReadyForCollect());
        driver.SkipClock(ONE_DAY + 1);
    }
    driver.Tap("DailyRewardsButton");
}

void ClaimInSecondCycle(Driver& driver) {
    OpenCalendar(driver, 9);
    driver.Tap("ClaimButton");
    driver.Wait(4);
}

void OpenWheel(Driver& driver) { driver.Tap("SpinWheelButton"); }

void Spin(Driver& driver) {
    OpenWheel(driver);
    driver.Tap("SpinButton");
    driver.Wait(3);
}

}  // namespace

WindowScenes RewardsScenes() {
    return {
        {"rewards_collection", CollectRewards},
        {"crate_closed", OpenCrates(CrateIDs::MILITARY, 1, 0)},
        {"crate_burst", OpenCrates(CrateIDs::MILITARY, 1, 0.95)},
        {"crate_cards", OpenCrates(CrateIDs::LEGENDARY, 1, 4)},
        {"crate_next", OpenCrates(CrateIDs::BOOSTER, 3, 4)},
        {"daily_first_day", [](Driver& driver) { OpenCalendar(driver, 0); }},
        {"daily_last_day", [](Driver& driver) { OpenCalendar(driver, 7); }},
        {"daily_claimed", ClaimInSecondCycle},
        {"wheel", OpenWheel},
        {"wheel_turning", Spin, {{"coin_count", 250}}},
    };
}

}  // namespace tarnholt
