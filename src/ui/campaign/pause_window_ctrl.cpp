/*
 * Pauses the battle on opening and offers three ways out, each of which lifts the pause before the
 * window closes. Retry costs fuel, and leaving for the menu unloads the mission. The sound button
 * leaves the pause as it is.
 */
#include "ui/campaign/pause_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/sound/sound_controller.h"
#include "core/utils/scene_utils.h"
#include "services/ads/ad_controller.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/widgets/state_changer_ctrl.h"

namespace tarnholt {
namespace {

// Effects and music count as one switch, so either of them makes the button show sound as on.
bool IsAnySoundOn() { return SoundController::instance->isSoundEffectsOn || SoundController::instance->isMusicOn; }

}  // namespace

void PauseWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    SceneController::instance->Pause(true);
    Utils::ChangeText(MissionLabel, SceneController::instance->IsBossFight() ? "BOSS" : "CAMPAIGN");
    Utils::ChangeText(MissionText, Campaign::CurrentBattleName());
    PlayButtonResourceItem->SetData(Campaign::FuelPrice());
    SoundButtonStateChanger->ChangeState(IsAnySoundOn());
}

void PauseWindowCtrl::OnClickResumeButton() {
    SceneController::instance->Pause(false);
    Close();
}

void PauseWindowCtrl::OnClickMuteButton() {
    // Read before Mute, since the button's new state is the opposite of what was on then.
    const bool mute = IsAnySoundOn();
    SoundController::instance->Mute(mute);
    SoundButtonStateChanger->ChangeState(!mute);
}

void PauseWindowCtrl::OnClickMenuButton() {
    ShopWindowCtrl::isopen = false;
    SceneController::instance->Pause(false);
    UIController::instance->ShowMainMenuWindow();
    SceneController::instance->UnloadMission();
    Close();
    AdController::instance->ShowNonRewardAd("Menu Button");
}

void PauseWindowCtrl::OnClickRetryButton() {
    // Without the payment nothing changes: the window stays open and the battle stays paused.
    if (!Campaign::PayFuel()) return;
    SceneController::instance->Pause(false);
    SceneController::instance->RestartMission();
    Close();
    AdController::instance->ShowNonRewardAd("Retry Button");
}

}  // namespace tarnholt
