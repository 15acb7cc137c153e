/*
 * Opens the reward windows: each launcher makes the options, fills in what the window needs, and
 * hands them to _Show with a name and the window's Build function. The flags form two groups:
 * windows that present something won lie over the others as popups, while the calendar and the
 * wheel are screens with background, navigation and resources.
 */
#include "core/definitions/items.h"
#include "engine/platform/log.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/collect_rewards_window_ctrl.h"
#include "ui/rewards/crate_open_window_ctrl.h"
#include "ui/rewards/daily_rewards_window_ctrl.h"
#include "ui/rewards/spin_wheel_prize_window_ctrl.h"
#include "ui/rewards/spin_wheel_window_ctrl.h"

namespace tarnholt {

void UIController::ShowCollectRewardsWindow(const RewardTable& earnedRewards, const RewardTable& earnedGifts) {
    auto options = MakeOptions<CollectRewardsWindowOptions>(Show::OVER | Show::POPUP);
    options->earnedRewards = earnedRewards;
    options->earnedGifts = earnedGifts;
    _Show({"CollectRewardsWindow", CollectRewardsWindowCtrl::Build}, options);
}

void UIController::ShowCrateOpenWindow(int crateId, int count) {
    // An unknown crate is logged and no window opens; the count is passed on unchecked.
    if (!Items::instance->GetCrateItem(crateId)) return Log::Error("Crate {} has no definition", crateId);
    auto options = MakeOptions<CrateOpenWindowOptions>(Show::OVER | Show::POPUP);
    options->crateId = crateId;
    options->count = count;
    _Show({"CrateOpenWindow", CrateOpenWindowCtrl::Build}, options);
}

void UIController::ShowDailyRewardsWindow() {
    _Show({"DailyRewardsWindow", DailyRewardsWindowCtrl::Build},
          MakeOptions<DailyRewardsWindowOptions>(Show::BG | Show::NAVIGATION | Show::RESOURCES, "daily_rewards"));
}

// The id is not checked here. For an unknown wheel the window's SetOptions falls back to an empty
// prize table, with which it refuses to turn.
void UIController::ShowSpinWheelWindow(int spinWheelId) {
    auto options = MakeOptions<SpinWheelWindowOptions>(Show::BG | Show::NAVIGATION | Show::RESOURCES);
    options->spinWheelId = spinWheelId;
    _Show({"SpinWheelWindow", SpinWheelWindowCtrl::Build}, options);
}

void UIController::ShowSpinWheelPrizeWindow(int itemId, int count) {
    auto options = MakeOptions<SpinWheelPrizeWindowOptions>(Show::OVER | Show::POPUP);
    options->itemId = itemId;
    options->count = count;
    _Show({"SpinWheelPrizeWindow", SpinWheelPrizeWindowCtrl::Build}, options);
}

}  // namespace tarnholt
