#include "ui/prompts/fuel_reward_ad_window_ctrl.h"

#include "ui/shop/fuel_video.h"

namespace tarnholt {

void FuelRewardAdWindowCtrl::OnClickWatchButton() {
    ShowFuelVideo("Fuel Reward", [window = Handle<FuelRewardAdWindowCtrl>(this)] {
        if (window) window->Close();
    });
}

}  // namespace tarnholt
