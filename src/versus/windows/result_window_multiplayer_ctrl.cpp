/*
 * Shows the outcome of a versus battle, from the options, the scene's totals and the two users
 * held by MultiplayerController. The match mode decides which extra button appears, and the
 * buttons lead to the main menu, a rematch or a rewarded video.
 */
#include "versus/windows/result_window_multiplayer_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/label.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/user_component_ctrl.h"

namespace tarnholt {
namespace {

constexpr float MESSAGE_TIME = 3;
constexpr int VIDEO_FACTOR = 3;

bool IsLocalMatch() { return MultiplayerController::instance->mode == Data::MultiplayerMode::LOCAL_WIFI; }

}  // namespace

void ResultWindowMultiplayerCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    // The options were moved into the base class above, so they are read back from there; they
    // must be of this type.
    const bool victory = OptionsAs<ResultWindowMultiplayerOptions>()->victory;
    _isUsedX3Reward = false;
    // Exactly one of these two buttons is active: the rematch after a Wi-Fi match, the video offer
    // after any other.
    X3Panel->SetActive(!IsLocalMatch());
    TryAgainButton->SetActive(IsLocalMatch());
    if (GameOverlayWindowCtrl::instance) GameOverlayWindowCtrl::instance->DeactivateAllItemButtons();

    Utils::ChangeText(TitleText, victory ? "Victory" : "Defeat");
    SpentText->SetText(std::to_string(SceneController::instance->totalExpense));
    DeathsText->SetText(std::to_string(SceneController::instance->deathCount));
    CoinCountText->SetText(std::to_string(_gainedCoinCount));

    UserComponent->SetUser(MultiplayerController::instance->player);
    OpponentComponent->SetUser(MultiplayerController::instance->opponent);
    // This has to follow SetUser, which lights the badge of any present user. In the other order
    // the loser would end up lit as well.
    UserComponent->SetAsWinner(victory);
    OpponentComponent->SetAsWinner(!victory);
}

void ResultWindowMultiplayerCtrl::OnClickMainMenuButton() {
    SceneController::instance->UnloadMission();
    MultiplayerController::instance->DestroyQuickGame();
    UIController::instance->ShowMainMenuWindow();
    Close();
    AdController::instance->ShowNonRewardAd("Main Menu Button");
}

void ResultWindowMultiplayerCtrl::OnClickTryAgainButton() {
    MultiplayerController& match = *MultiplayerController::instance;
    // The opponent may have left while the results were showing, so the connection is checked
    // before the restart is announced and carried out.
    if (!match.opponentConnected)
        return UIController::instance->ShowMessageWindow("Opponent disconnected!", MESSAGE_TIME);
    match.EmitEvent(Protocol::Action::RESTART_GAME);
    match.RestartGame();
}

void ResultWindowMultiplayerCtrl::OnClickCoinsPanel() {
    if (IsLocalMatch() || _gainedCoinCount <= 0 || _isUsedX3Reward) return;
    // The video may end after this window is gone. The handle is then null and the tripling is
    // skipped, while the event is still tracked.
    const auto onPaid = [window = Handle(this)] {
        AnalyticsController::Track("reward_ad_finished");
        if (window) window->_TripleCoins();
    };
    AdController::instance->ShowRewardAd(onPaid, "Result Window");
}

void ResultWindowMultiplayerCtrl::_TripleCoins() {
    _gainedCoinCount *= VIDEO_FACTOR;
    CoinCountText->SetText(std::to_string(_gainedCoinCount));
    // The flag makes OnClickCoinsPanel refuse another tripling until SetOptions clears it for the
    // next result.
    _isUsedX3Reward = true;
    X3Panel->SetActive(false);
}

}  // namespace tarnholt
