/*
 * Finds the handler for a received envelope and lets it act on the match, the lobby or the
 * measured latency. The connection handlers keep opponentConnected up to date, and UpdateUsers
 * turns that flag into the opponent of a Wi-Fi match. Messages can arrive when their match or
 * lobby is already closed, so the handlers that start a battle or touch the lobby check for that
 * first.
 */
#include "versus/match/multiplayer_event_helper_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "engine/platform/log.h"
#include "ui/framework/ui_controller.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/local_game_window_ctrl.h"

namespace tarnholt {

using namespace Protocol;

namespace {

constexpr float HOST_LOST_MESSAGE_TIME = 2;

}  // namespace

void MultiplayerEventHelperCtrl::OnEventReceived(const Json& evtData) {
    using Helper = MultiplayerEventHelperCtrl;
    // A new action needs a row here as well as its handler, or its messages are ignored.
    static constexpr std::pair<std::string_view, void (Helper::*)(const Json&)> HANDLERS[] = {
        {Action::START_GAME, &Helper::_OnStartGame},
        {Action::RESTART_GAME, &Helper::_OnRestartGame},
        {Action::ROOM_ACTION, &Helper::_OnRoomAction},
        {Action::SYNC_DATA, &Helper::_OnSyncData},
        {Action::ROUND_TRIP, &Helper::_OnRoundTrip},
        {Action::ROUND_TRIP_REPLY, &Helper::_OnRoundTripReply},
        {Action::CLIENT_CONNECTED, &Helper::_OnClientConnected},
        {Action::CLIENT_DISCONNECTED, &Helper::_OnClientDisconnected},
        {Action::SERVER_CONNECTED, &Helper::_OnServerConnected},
        {Action::SERVER_DISCONNECTED, &Helper::_OnServerDisconnected},
    };
    // Something that is no envelope gives an empty name, which equals none in the table, so no
    // handler runs.
    const std::string received = ActionOf(evtData);
    for (const auto& [action, handler] : HANDLERS) {
        if (action == received) (this->*handler)(evtData["data"]);
    }
}

// A message that outlives its match must not pull the player out of the menus or out of a mission.
void MultiplayerEventHelperCtrl::_OnStartGame(const Json&) {
    // Once the war has started, a repeated start message is ignored instead of loading the mission
    // again under the player.
    if (_match.IsNetworkedMatchOpen() && !SceneController::instance->warStarted) _match.StartGame();
}

void MultiplayerEventHelperCtrl::_OnRestartGame(const Json&) {
    // There is no check for a running war, because a restart may come in the middle of one and
    // RestartGame unloads the mission itself.
    if (_match.IsNetworkedMatchOpen()) _match.RestartGame();
}

void MultiplayerEventHelperCtrl::_OnRoomAction(const Json& data) {
    // Subscribers can count on an object; a payload of another kind stops here.
    if (data.IsObject()) _match.OnRoomAction.Raise(data);
}

void MultiplayerEventHelperCtrl::_OnSyncData(const Json&) {
    if (!SceneController::instance->warEnded) Log::Info("SyncDataAction");
}

void MultiplayerEventHelperCtrl::_OnRoundTrip(const Json&) { _match.EmitEvent(Action::ROUND_TRIP_REPLY); }

void MultiplayerEventHelperCtrl::_OnRoundTripReply(const Json&) {
    // Half of the round trip counts as one way: sent at 10.00 and answered at 10.12 gives 0.06.
    // The subtraction is done in double, since a float would lose the small difference late in a
    // long session.
    _match.latency = static_cast<float>(Time::Now() - _match.GetLastRoundTripTime()) * 0.5f;
    Log::Info("latency : {}", _match.latency);
}

void MultiplayerEventHelperCtrl::_OnClientConnected(const Json& data) {
    // Set even when no lobby is open; the name and the users are taken over only while one is.
    _match.opponentConnected = true;
    if (!LocalGameWindowCtrl::Opened()) return;
    Log::Info("ClientConnectedAction");
    if (_match.mode == Data::MultiplayerMode::LOCAL_WIFI) _match.localMultiplayerOpponentName = data["name"].AsString();
    _match.UpdateUsers();
}

void MultiplayerEventHelperCtrl::_OnClientDisconnected(const Json&) {
    Log::Info("ClientDisconnectedAction");
    // Must come before UpdateUsers, which reads the flag to decide whether there is an opponent.
    _match.opponentConnected = false;
    _match.UpdateUsers();
}

void MultiplayerEventHelperCtrl::_OnServerConnected(const Json&) {
    _match.opponentConnected = true;
    if (LocalGameWindowCtrl::Opened()) Log::Info("ServerConnectedAction");
}

void MultiplayerEventHelperCtrl::_OnServerDisconnected(const Json&) {
    Log::Info("ServerDisconnectedAction");
    _match.opponentConnected = false;
    if (LocalGameWindowCtrl* lobby = LocalGameWindowCtrl::Opened()) lobby->OnClickBackButton();
    UIController::instance->ShowMessageWindow("Host disconnected!", HOST_LOST_MESSAGE_TIME);
}

}  // namespace tarnholt
