/*
 * Runs the HUD window from opening to leaving a battle. SetOptions prepares it for the kind of
 * battle, OnMissionLoaded clears what a mission left behind, and Close stops it following the
 * camera. Update handles the back key and advances the cooldown of the rewarded courage video,
 * while LateUpdate keeps the reach circle in place. Orders from the buttons go to the scene
 * controller or open other windows, and answers that arrive later come back through a handle to
 * this window.
 */
#include "ui/hud/game_overlay_window_ctrl.h"

#include "battle/ai/ai_controller.h"
#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_controller.h"
#include "services/ads/mediation_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/booster_pack_item_button_ctrl.h"
#include "ui/hud/boss_health_component_ctrl.h"
#include "ui/hud/joined_user_component_ctrl.h"
#include "ui/shop/shop_window_ctrl.h"

namespace tarnholt {

namespace {

/// Boosters and the courage video are offered from the mission after this one.
constexpr int LAST_PLAIN_MISSION = 3;
constexpr double COURAGE_VIDEO_COOLDOWN = 10;
// A fixed amount for the computer opponent, independent of the player's reward, which comes from
// the item definitions.
constexpr int ENEMY_COURAGE_PER_VIDEO = 75;

}  // namespace

void GameOverlayWindowCtrl::OnCreate() {
    instance = this;
    SceneController::instance->AttachHud(this);
    // Connected at creation and not in SetOptions, which can run again on the same cached window.
    LocalStore::instance->OnBoosterAddedEvent.Connect(this, &GameOverlayWindowCtrl::LoadBoosterPackButtons);
}

void GameOverlayWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    MediationController::instance->HideBannerAd();
    _SetUpVersus();
    LoadItemButtons();
    LoadBoosterPackButtons();

    Signal<>& pan = CameraController::instance->OnUpdateScenePan;
    // Dropping the old connection first keeps a single one even if SetOptions runs twice without a
    // Close between them.
    pan.Disconnect(this);
    pan.Connect(this, &GameOverlayWindowCtrl::OnUpdateScenePan);

    DeveloperAids->SetActive(__Config::IsDevelopment());
    BossHealthComponent->Object().SetActive(SceneController::instance->IsBossFight());
    ShowBossScope(false);
    _SetUpCourageVideo();
}

// Resets what belongs to a single mission. The trench buttons have to go because their indices
// refer to the trenches of the stage they were made for.
void GameOverlayWindowCtrl::OnMissionLoaded() {
    ShowRagePointsResourcePanel(true);
    while (!_trenchActionButtons.empty()) HideTrenchActionButton(_trenchActionButtons.begin()->first);
    ShowBottomContainer(true);
    ReadyDragAndDropUnit(SceneController::NO_ITEM);
    for (BoosterPackItemButtonCtrl* button : BoosterPackItemButtons) button->Init();
    TimeoutCatastropheOverlay->SetActive(false);
}

void GameOverlayWindowCtrl::Close() {
    // The window is cached and outlives its closing, so a connection left here would go on moving
    // markers on a closed HUD.
    CameraController::instance->OnUpdateScenePan.Disconnect(this);
    ClosableWindowCtrl::Close();
}

void GameOverlayWindowCtrl::Update() {
    if (Input::instance->WasPressed(Key::BACK)) _OnBackKey();
    _AdvanceCourageCooldown();
}

void GameOverlayWindowCtrl::LateUpdate() {
    // The circle can move while the camera stands still, so following pans alone would leave it
    // behind.
    if (RangeCircle->IsActiveSelf()) _PlaceRangeCircle();
}

bool GameOverlayWindowCtrl::_AreExtrasOffered() {
    // Mission 3 still answers false, and mission 4 is the first to answer true.
    return SceneController::instance->currentMission > LAST_PLAIN_MISSION;
}

void GameOverlayWindowCtrl::_SetUpVersus() {
    SceneController& battle = *SceneController::instance;
    const bool isVersus = battle.IsVersusMatch();
    MultiplayerComponents->SetActive(isVersus);
    PauseButton->SetActive(!isVersus);
    // The match mode is read only once the battle is known to be a versus match.
    RealPlayerIndicator->SetActive(isVersus && battle.Versus().GetMode() == Data::MultiplayerMode::ONLINE);
    if (!isVersus) return;
    UserComponent->SetName(battle.Versus().GetPlayerName());
    EnemyComponent->SetName(battle.Versus().GetOpponentName());
}

void GameOverlayWindowCtrl::_OnBackKey() {
    const SceneController& battle = *SceneController::instance;
    // The key does nothing before the war has started or while the battle is paused, so it cannot
    // open a second pause window over the first.
    if (battle.isPaused || !battle.warStarted) return;
    if (!battle.IsVersusMatch()) return UIController::instance->ShowPauseWindow();
    // A versus match has no pause, so the key asks about leaving instead. The look-up keeps
    // repeated presses from stacking the same question.
    if (!WindowController::instance->FindOpenWindow("AlertWindow")) OnClickExitGameButton();
}

void GameOverlayWindowCtrl::OnClickPauseButton() {
    UIController::instance->ShowPauseWindow();
    ShopWindowCtrl::isopen = true;
}

void GameOverlayWindowCtrl::OnClickExitGameButton() {
    const auto leave = [self = Handle<GameOverlayWindowCtrl>(this)] {
        // The battle goes on under the question, and may have been decided meanwhile.
        if (self && self->IsOpen()) self->_LeaveGame();
    };
    UIController::instance->ShowAlertWindow(Localize("Leave Game?"), Localize("Are you sure want to leave the game?"),
                                            Localize("Yes"), Localize("No"), leave, {}, true);
}

void GameOverlayWindowCtrl::_LeaveGame() {
    UIController::instance->ShowMainMenuWindow();
    SceneController::instance->UnloadMission();
    SceneController::instance->Versus().DestroyQuickGame();
    Close();
    AdController::instance->ShowNonRewardAd("Exit Game");
}

void GameOverlayWindowCtrl::OnClickFinishButton() {
    SceneController& battle = *SceneController::instance;
    // Holding D while tapping ends the battle as a defeat; otherwise it ends as a victory.
    Input::instance->IsHeld(Key::D) ? battle.Defeated() : battle.Victory();
}

void GameOverlayWindowCtrl::_SetUpCourageVideo() {
    const Items& items = *Items::instance;
    const bool isOffered = items.breadByAdsEnabled && _AreExtrasOffered();
    CouragePointsByRewardedAdButton->SetActive(isOffered);
    CouragePointsByRewardedAdCountText->SetText("+" + std::to_string(items.courageRewardedAdRewardCount));
    // The cooldown starts as soon as the video is offered, so the first one also has to be waited
    // for.
    if (isOffered) StartCouragePointsByRewardedAdProgress();
}

void GameOverlayWindowCtrl::StartCouragePointsByRewardedAdProgress() {
    _couragePointsByRewardedAdProgressStarted = true;
    _couragePointsByRewardedAdProgressStartedTime = Time::RealNow();
    // Empties the filler and hides the shine at once, without waiting for the next Update.
    _AdvanceCourageCooldown();
}

void GameOverlayWindowCtrl::_AdvanceCourageCooldown() {
    if (!_couragePointsByRewardedAdProgressStarted) return;
    const double progress = (Time::RealNow() - _couragePointsByRewardedAdProgressStartedTime) / COURAGE_VIDEO_COOLDOWN;
    CouragePointsAdFiller->fillAmount = Clamp01(static_cast<float>(progress));
    // With a cooldown of 10, an elapsed 4 fills the dial to 0.4 and the wait goes on. An elapsed
    // 12 gives 1.2, which is drawn as 1, clears the flag and lights the shine. Later calls then
    // return at the top.
    _couragePointsByRewardedAdProgressStarted = progress < 1;
    CouragePointsAdShine->SetActive(!_couragePointsByRewardedAdProgressStarted);
}

void GameOverlayWindowCtrl::OnCLickCouragePointsByRewardedAdButton() {
    if (_couragePointsByRewardedAdProgressStarted) return;
    // The reward is paid in the callback and not on the tap. The window may be gone by the time it
    // runs, hence the handle.
    const auto pay = [self = Handle<GameOverlayWindowCtrl>(this)] {
        if (self) self->_OnCourageVideoWatched();
    };
    AdController::instance->ShowRewardAd(pay, "Courage Point");
}

void GameOverlayWindowCtrl::_OnCourageVideoWatched() {
    SceneController& battle = *SceneController::instance;
    battle.SetCurrentCouragePoints(battle.currentCouragePoints() + Items::instance->courageRewardedAdRewardCount);
    // There is not an AI controller in every battle, so it is checked first. From 40 points the
    // opponent goes to 115.
    if (AIController::instance) AIController::instance->currentCouragePoints += ENEMY_COURAGE_PER_VIDEO;
    // The next wait counts from the payment, not from the tap that opened the video.
    StartCouragePointsByRewardedAdProgress();
}

void GameOverlayWindowCtrl::ShowAll(bool show) {
    ShowMoneyResourcePanel(show);
    ShowRagePointsResourcePanel(show);
    ShowCoinResourcePanel(show);
    PauseButton->SetActive(show);
    ShowBottomContainer(show);
}

void GameOverlayWindowCtrl::_ShowInPurse(GameObject& panel, bool show) {
    panel.SetActive(show);
    // Must come after the panel's own change, as it reads the new flags. Hiding courage while rage
    // still shows keeps the frame; hiding both removes it.
    Purse->SetActive(CourageResourcePanel->IsActiveSelf() || RagePointsResourcePanel->IsActiveSelf());
}

}  // namespace tarnholt
