#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowRateAppWindow() {}

void UIController::ShowShareAppWindow() {}

void UIController::ShowFuelRewardAdWindow() {}

void UIController::ShowSocialMediaWindow() {}

void UIController::ShowOtherGamesWindow(int) {}

void UIController::ShowFeedbackWindow() {}

}  // namespace tarnholt
