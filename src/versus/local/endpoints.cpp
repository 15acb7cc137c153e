/*
 * Sends a goodbye message when an endpoint is destroyed. Each OnDestroy hands a SayFarewell
 * sequence to the battle controller, which outlives the endpoint and so can carry the sequence
 * through its short wait. Only the server's farewell refreshes the users afterwards.
 */
#include "versus/local/endpoints.h"

#include "battle/controller/scene_controller.h"
#include "versus/match/multiplayer_controller.h"

namespace tarnholt {
namespace {

/// For the farewell to leave.
constexpr float FAREWELL_TIME = 0.1f;

Sequence SayFarewell(std::string_view actionName, bool updatesUsers) {
    if (!MultiplayerController::instance) co_return;
    const Data::UserData player = MultiplayerController::instance->player.value_or(Data::UserData());
    Json data = Json::Object();
    data.Set("userId", player.id);
    data.Set("name", player.nickname);
    MultiplayerController::instance->EmitEvent(actionName, std::move(data));

    co_await Seconds(FAREWELL_TIME);
    // The controller is looked up again instead of being kept across the wait, because it may have
    // gone in the meantime.
    if (updatesUsers) MultiplayerController::instance->UpdateUsers();
}

/// An endpoint that is going can run nothing itself.
void RunOnBattleController(Sequence sequence) {
    if (SceneController::instance) SceneController::instance->StartSequence(std::move(sequence));
}

}  // namespace

void LocalServerObjectCtrl::OnDestroy() {
    RunOnBattleController(SayFarewell(Protocol::Action::SERVER_DISCONNECTED, true));
}

void LocalClientObjectCtrl::OnDestroy() {
    RunOnBattleController(SayFarewell(Protocol::Action::CLIENT_DISCONNECTED, false));
}

}  // namespace tarnholt
