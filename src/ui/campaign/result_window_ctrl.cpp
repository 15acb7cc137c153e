/*
 * Shows how a battle ended and leads on from there. SetOptions settles `_victory` first, because
 * the texts, buttons and rewards all depend on it. The buttons then retry the mission, open the
 * troops window or go on to the next screen, and each of these ends in Close. A rewarded ad can
 * add bonus coins while the window is up, or after it has gone.
 */
#include "ui/campaign/result_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/label.h"
#include "services/ads/ad_controller.h"
#include "services/ads/mediation_controller.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/reward_row.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/game_overlay_window_ctrl.h"

namespace tarnholt {
namespace {

/// The first three missions are lessons: the first leads straight into the second, and the lesson on upgrades follows
/// the third.
constexpr int FIRST_MISSION = 1;
constexpr int LAST_LESSON_MISSION = 3;
constexpr float UPGRADES_LESSON_DELAY = 0.5f;

}  // namespace

void ResultWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto* shown = OptionsAs<ResultWindowOptions>();
    // Missing options count as a defeat.
    _victory = shown && shown->victory;
    if (_victory) SoundController::instance->PlaySoundEffect("victory");
    _ShowOutcome();
    _ShowButtons();
    _ShowRewards();
    MediationController::instance->ShowBannerAd("Result Window");
}

// Takes down the banner that SetOptions put up, so every way out has to pass through here.
void ResultWindowCtrl::Close() {
    MediationController::instance->HideBannerAd();
    ClosableWindowCtrl::Close();
}

void ResultWindowCtrl::_ShowOutcome() {
    const SceneController& battle = *SceneController::instance;
    Utils::ChangeText(TitleText, _victory ? "Victory" : "Defeat");
    TitleText->color = _victory ? victoryColor : defeatColor;
    for (GameObject* part : {WingsLeft, WingsRight, VictoryArt}) part->SetActive(_victory);
    DefeatArt->SetActive(!_victory);
    SpentText->SetText(std::to_string(battle.totalExpense));
    DeathsText->SetText(std::to_string(battle.deathCount));
    Utils::ChangeText(MissionLabel, battle.IsBossFight() ? "BOSS" : "MISSION");
    Utils::ChangeText(MissionText, Campaign::CurrentBattleName());

    const std::string hint = Campaign::DefeatHint(Campaign::AvailableReinforcement());
    if (!hint.empty()) Utils::ChangeText(HintText, hint);
    // After a defeat either the hint or the rally text shows, after a victory neither. An empty
    // hint leaves the old text in a hidden panel.
    HintPanel->SetActive(!_victory && !hint.empty());
    RallyText->SetActive(!_victory && hint.empty());
}

void ResultWindowCtrl::_ShowButtons() {
    const SceneController& battle = *SceneController::instance;
    // A versus match cannot be fought again, so its defeat leaves only the upgrade button.
    const bool canRetry = !_victory && !battle.IsVersusMatch();
    OKButton->SetActive(_victory);
    UpgradeButton->SetActive(!_victory);
    RetryButton->SetActive(canRetry);
    // It goes on as the OK button does, which would pass over a lesson that was lost.
    NextButton->SetActive(canRetry && battle.currentMission > LAST_LESSON_MISSION);
    RetryButtonResourceItem->SetData(Campaign::FuelPrice());
    if (GameOverlayWindowCtrl::instance) GameOverlayWindowCtrl::instance->DeactivateAllItemButtons();
}

void ResultWindowCtrl::_ShowRewards() {
    const SceneController& battle = *SceneController::instance;
    const Items& items = *Items::instance;
    const RewardTable rewards = items.GetRewardsFromMission(battle.currentMission, battle.currentMissionType);
    RewardLabel->SetActive(_victory && !rewards.empty());
    // Chips from an earlier showing would otherwise stand beside the new ones.
    RewardsPanel->Clear();
    if (_victory) RewardsPanel->Add(rewards);
    if (_victory && battle.currentMissionType == Data::MissionType::CAMPAIGN) {
        if (const RewardTable* gifts = items.GetGiftsFromMission(battle.currentMission)) RewardsPanel->Add(*gifts);
    }

    // Without the setting the bonus is 0. It is worked out from the mission's own coins, not from
    // gifts: 200 coins at a multiplier of 1.5 give 300.
    const float multiplier = items.GetGameConfig("GET_REWARD_BY_AD_MULTIPLYER").value_or(0);
    _rewardByAdCount = ToInt(multiplier * static_cast<float>(rewards.Get(Data::ResourceIDs::COINS)));
    GetRewardByAdResourceItem->SetData({Data::ResourceIDs::COINS, _rewardByAdCount});
    GetRewardByAdPanel->SetActive(_victory && battle.currentMission > LAST_LESSON_MISSION);
}

void ResultWindowCtrl::OnClickOKButton() {
    SceneController& battle = *SceneController::instance;
    const int mission = battle.currentMission;
    // Decided while the battle is still loaded. Mission 1 of the campaign skips the menus, and
    // mission 2 is loaded as soon as the old battle is unloaded.
    const bool leadsIntoNext = mission == FIRST_MISSION && !battle.IsVersusMatch();
    if (!leadsIntoNext) _OpenNextScreen(mission);
    battle.UnloadMission();
    if (leadsIntoNext) battle.LoadCampaign(FIRST_MISSION + 1);
    Close();
    AdController::instance->ShowNonRewardAd("OK Button");
}

// After mission 3 the main menu opens for the upgrades lesson, until that has been played.
// Otherwise a victory leads to the missions and a defeat, which comes here by the home button, to
// the main menu.
void ResultWindowCtrl::_OpenNextScreen(int mission) const {
    UIController& ui = *UIController::instance;
    if (mission == LAST_LESSON_MISSION &&
        !TutorialController::instance->IsTutorialPlayed(Data::TutorialIDs::UPGRADES)) {
        ui.ShowMainMenuWindow();
        // This window is gone by then.
        ui.Invoke(UPGRADES_LESSON_DELAY, [] { UIController::instance->PlayMainMenuUpgradesTutorial(); });
    } else if (_victory) {
        ui.ShowMissionsWindow();
    } else {
        ui.ShowMainMenuWindow();
    }
}

void ResultWindowCtrl::OnClickRetryButton() {
    // If the fuel is not paid, the window stays open with its other choices.
    if (!Campaign::PayFuel()) return;
    SceneController::instance->RestartMission();
    Close();
    AdController::instance->ShowNonRewardAd("Retry Button");
}

void ResultWindowCtrl::OnClickUpgradeButton() {
    UIController::instance->ShowTroopsWindow({});
    SceneController::instance->UnloadMission();
    Close();
}

void ResultWindowCtrl::OnClickGetButton() {
    // The callback may outlive the window, so it holds a handle to it and its own copy of the
    // bonus. The coins are credited even when there is no window left to show them.
    AdController::instance->ShowRewardAd(
        [window = Handle<ResultWindowCtrl>(this), bonus = _rewardByAdCount] {
            if (window) window->_ShowBonusEarned();
            SceneController::instance->AddToEarnedRewards({{Data::ResourceIDs::COINS, bonus}});
        },
        "Result Window");
}

void ResultWindowCtrl::_ShowBonusEarned() {
    // Hidden once earned, so the same bonus cannot be asked for twice.
    GetRewardByAdPanel->SetActive(false);
    // Only the display changes here. The mission's rewards are added before the gifts, so the
    // first coin chip is the one the bonus was worked out from: 200 becomes 500 with a bonus of
    // 300. The sum stops at the limit instead of overflowing.
    if (ResourceItemCtrl* coins = RewardsPanel->FindChip(Data::ResourceIDs::COINS)) {
        coins->SetData({Data::ResourceIDs::COINS, SaturatingAdd(coins->data.count, _rewardByAdCount)});
    }
}

}  // namespace tarnholt
