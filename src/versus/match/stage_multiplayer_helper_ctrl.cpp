/*
 * Turns battle events into room actions for the peer, and is subscribed to the peer's own from its
 * creation until its stage goes. What it sends starts from _OwnData, which names the acting user,
 * and leaves through EmitRoomAction.
 */
#include "versus/match/stage_multiplayer_helper_ctrl.h"

#include "versus/match/multiplayer_controller.h"

namespace tarnholt {

using namespace Protocol;

namespace {

void EmitRoomAction(std::string_view actionName, Json data) {
    // The message is wrapped twice. For a killed unit the outer action is "roomAction", and its
    // data is an envelope with the action "unitKilled" and the ids as data.
    MultiplayerController::instance->EmitEvent(Action::ROOM_ACTION, Envelope(actionName, std::move(data)));
}

}  // namespace

void StageMultiplayerHelperCtrl::OnCreate() {
    MultiplayerController::instance->OnRoomAction.Connect(this, &StageMultiplayerHelperCtrl::_OnRoomAction);
}

void StageMultiplayerHelperCtrl::Unsubscribe() {
    // OnDestroy comes here too, and by then the controller may be gone.
    if (MultiplayerController::instance) MultiplayerController::instance->OnRoomAction.Disconnect(this);
}

void StageMultiplayerHelperCtrl::EmitRoomActionForUnitEvents(const std::string& instanceId, std::string_view actionName,
                                                             Json actionData) {
    Json data = _OwnData();
    data.Set("instanceId", instanceId);
    if (!actionData.IsNull()) data.Set("data", std::move(actionData));
    EmitRoomAction(actionName, std::move(data));
}

void StageMultiplayerHelperCtrl::EmitRoomActionForUseMask() { EmitRoomAction(RoomAction::ACTIVATE_MASK, _OwnData()); }

void StageMultiplayerHelperCtrl::EmitRoomActionForDeactivateMask() {
    EmitRoomAction(RoomAction::DEACTIVATE_MASK, _OwnData());
}

Json StageMultiplayerHelperCtrl::_OwnData() const { return Json::Object({{"userId", _user.id}}); }

}  // namespace tarnholt
