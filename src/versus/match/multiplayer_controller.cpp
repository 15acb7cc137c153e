/*
 * Takes a versus match from its setup to its end. An Init call makes the helper for a mode,
 * CreateQuickGame opens the match through that helper, UpdateUsers works out who is playing, and
 * StartGame loads the battle for those two users. While the sync sequence runs, a networked match
 * counts as open, so starting and stopping it also decides which late messages are still obeyed.
 */
#include "versus/match/multiplayer_controller.h"

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "core/store/local_store.h"
#include "versus/windows/local_game_window_ctrl.h"
#include "versus/windows/multiplayer_window_ctrl.h"
#include "versus/windows/result_window_multiplayer_ctrl.h"

namespace tarnholt {
namespace {

constexpr const char* PLAYER_ID_AGAINST_COMPUTER = "1";

}  // namespace

void MultiplayerController::OnCreate() {
    instance = this;
    SceneController::instance->AttachVersus(this);
}

void MultiplayerController::InitLocalMultiplayer() {
    // The endpoint is a child of this object, not of the helper, so it is destroyed before the
    // helper that holds its handle is replaced.
    if (localHelper) localHelper->DestroyQuickGame();
    localHelper = std::make_unique<MC_LocalHelperCtrl>(Object());
}

void MultiplayerController::InitNPCMultiplayer() { npcHelper = std::make_unique<MC_NPCHelperCtrl>(*this); }

void MultiplayerController::CreateQuickGame(Data::MultiplayerMode newMode, bool isServer) {
    mode = newMode;
    // A match against the computer returns below without starting a sync, so one left from an
    // earlier Wi-Fi match must end here.
    _syncSequence.Stop();
    if (_IsComputerMatch()) npcHelper->CreateQuickGame();
    if (mode == Data::MultiplayerMode::NPC) return;

    isHost = isServer;
    if (_IsLocalMatch()) localHelper->CreateQuickGame(isServer);
    _syncSequence = StartSequence(_Sync());
}

void MultiplayerController::DestroyQuickGame() {
    if (_IsComputerMatch()) npcHelper->DestroyQuickGame();
    if (_IsLocalMatch()) localHelper->DestroyQuickGame();
    _syncSequence.Stop();
    // Or the next lobby would list this match's opponent.
    opponentConnected = false;
}

void MultiplayerController::UpdateUsers() {
    if (_IsComputerMatch()) {
        player.emplace(PLAYER_ID_AGAINST_COMPUTER, LocalStore::instance->nickname());
        opponent = npcHelper->opponent;
    }
    if (_IsLocalMatch()) _UpdateLocalUsers();
    if (LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::Opened()) lobby->Refresh();
}

void MultiplayerController::_UpdateLocalUsers() {
    using Local = MC_LocalHelperCtrl;
    // The two ids swap with the role, so both devices agree on them: the host is "1" and sees its
    // opponent as "2", while the client is "2" and sees "1".
    player.emplace(isHost ? Local::serverId : Local::clientId, LocalStore::instance->nickname());
    // Without a connected opponent the value stays absent, and StartGame passes a default user in
    // its place.
    opponent.reset();
    if (opponentConnected) opponent.emplace(isHost ? Local::clientId : Local::serverId, localMultiplayerOpponentName);
}

std::string MultiplayerController::GetOwnId() const { return _IsLocalMatch() ? localHelper->GetOwnId() : ""; }

void MultiplayerController::StartGame() {
    SceneController& battle = *SceneController::instance;
    battle.LoadCampaign(VERSUS_MISSION);
    battle.stage->InitMultiplayer("", player.value_or(Data::UserData()), opponent.value_or(Data::UserData()));
    if (MultiplayerWindowCtrl::instance) MultiplayerWindowCtrl::instance->Close();
    if (LocalGameWindowCtrl::instance) LocalGameWindowCtrl::instance->Close();
}

void MultiplayerController::RestartGame() {
    // The running mission goes first; StartGame then loads it afresh with the same two users.
    SceneController::instance->UnloadMission();
    StartGame();
    if (ResultWindowMultiplayerCtrl::instance) ResultWindowMultiplayerCtrl::instance->Close();
}

void MultiplayerController::OnMaskNeeded() {
    if (npcHelper) npcHelper->isMaskNeeded = true;
}

}  // namespace tarnholt
