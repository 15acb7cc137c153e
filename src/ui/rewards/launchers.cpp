#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowCollectRewardsWindow(const RewardTable&, const RewardTable&) {}

void UIController::ShowCrateOpenWindow(int, int) {}

void UIController::ShowDailyRewardsWindow() {}

void UIController::ShowSpinWheelWindow(int) {}

}  // namespace tarnholt
