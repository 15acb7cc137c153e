/*
 * Offers the battle against the computer where the configuration allows it, and otherwise says
 * that no matches are open. A click creates the match and shows its opponent; closing the window
 * before the battle starts destroys it.
 */
#include "versus/windows/multiplayer_window_ctrl.h"

#include "core/config.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/user_component_ctrl.h"

namespace tarnholt {

void MultiplayerWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const bool offersMatch = __Config::IsDevelopment();
    NPCButton->SetActive(offersMatch);
    Utils::ChangeText(StatusText, offersMatch ? "A rival commander joins the enemy with reserves of his own. Break "
                                                "through his line before he breaks yours."
                                              : "No matches are open at present.");
    UserComponent->SetUser(Data::UserData({}, LocalStore::instance->nickname()));
    OpponentComponent->SetUser({});
}

void MultiplayerWindowCtrl::Close() {
    // A second call during closing returns before it can touch the match.
    if (isClosing) return;
    MultiplayerController& match = *MultiplayerController::instance;
    // A match past its waiting stage is left alone, so the window can close as the battle begins.
    if (match.npcHelper && match.npcHelper->IsWaitingToStart()) match.DestroyQuickGame();
    ClosableWindowCtrl::Close();
}

void MultiplayerWindowCtrl::OnClickNPCButton() {
    MultiplayerController& match = *MultiplayerController::instance;
    match.InitNPCMultiplayer();
    match.CreateQuickGame(Data::MultiplayerMode::NPC, true);
    // The opponent is read after CreateQuickGame, so that the badge shows the one belonging to
    // this match.
    OpponentComponent->SetUser(match.opponent);
    Utils::ChangeText(StatusText, "Your challenge is accepted. Stand to: the battle begins in a moment!");
}

}  // namespace tarnholt
