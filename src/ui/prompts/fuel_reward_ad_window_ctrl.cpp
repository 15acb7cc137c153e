/*
 * Starts the fuel video, then refreshes the main menu and closes the offer.
 */
#include "ui/prompts/fuel_reward_ad_window_ctrl.h"

#include "ui/framework/ui_controller.h"
#include "ui/shop/fuel_video.h"

namespace tarnholt {

void FuelRewardAdWindowCtrl::OnClickWatchButton() {
    // The window may be gone when the callback runs, so it holds a handle and checks it.
    ShowFuelVideo("Fuel Reward", [window = Handle<FuelRewardAdWindowCtrl>(this)] {
        UIController::instance->RefreshMainMenu();
        if (window) window->Close();
    });
}

}  // namespace tarnholt
