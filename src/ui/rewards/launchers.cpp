#include "ui/framework/ui_controller.h"
#include "ui/rewards/collect_rewards_window_ctrl.h"

namespace tarnholt {

void UIController::ShowCollectRewardsWindow(const RewardTable& earnedRewards, const RewardTable& earnedGifts) {
    auto options = MakeOptions<CollectRewardsWindowOptions>(Show::OVER | Show::POPUP);
    options->earnedRewards = earnedRewards;
    options->earnedGifts = earnedGifts;
    _Show({"CollectRewardsWindow", CollectRewardsWindowCtrl::Build}, options);
}

void UIController::ShowCrateOpenWindow(int, int) {}

void UIController::ShowDailyRewardsWindow() {}

void UIController::ShowSpinWheelWindow(int) {}

}  // namespace tarnholt
