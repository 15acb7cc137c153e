/*
 * Carries messages between the battle and the peer. Outgoing battle events go to the helper on the
 * stage, which adds the user's id and comes back to EmitEvent, where the envelope is turned into
 * text for the Wi-Fi endpoint. Incoming envelopes may be logged and then go to the event helper,
 * which picks the handler.
 */
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "core/config.h"
#include "engine/platform/log.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/match/stage_multiplayer_helper_ctrl.h"

namespace tarnholt {

using namespace Protocol;

namespace {

// Null without a stage or without a helper on it, and the callers then send nothing. The cast
// relies on MultiplayerHelper holding the component that AddStageHelper returned.
StageMultiplayerHelperCtrl* StageHelper() {
    const Handle<StageItemBaseCtrl>& stage = SceneController::instance->stage;
    return stage ? static_cast<StageMultiplayerHelperCtrl*>(stage->MultiplayerHelper) : nullptr;
}

}  // namespace

void MultiplayerController::EmitEvent(std::string_view actionName, Json evtData, bool /*isReliable*/,
                                      std::string_view /*receiverId*/) {
    // In a match against the computer the event is dropped here, so callers need not check the
    // mode.
    if (_IsLocalMatch()) localHelper->SendMessage(Envelope(actionName, std::move(evtData)).Dump());
}

void MultiplayerController::OnEventReceived(const Json& evtData) {
    const std::string action = ActionOf(evtData);
    const bool isPing = action == Action::ROUND_TRIP || action == Action::ROUND_TRIP_REPLY;
    if (__Config::IsDevelopment() && !isPing) Log::Info("{}", evtData.Dump());
    eventHelper.OnEventReceived(evtData);
}

void MultiplayerController::UpdateLatency() {
    // The reply handler measures from this stamp. There is only one, so a call made before the
    // last reply has arrived restarts the measurement.
    _lastRoundTripTime = Time::Now();
    EmitEvent(Action::ROUND_TRIP);
}

Component* MultiplayerController::AddStageHelper(GameObject& stage, const std::string& room, const Data::UserData& user,
                                                 const Data::UserData& opposingUser) {
    return &stage.Add<StageMultiplayerHelperCtrl>(room, user, opposingUser);
}

void MultiplayerController::EmitUnitKilled(const std::string& instanceId) {
    if (auto* helper = StageHelper()) helper->EmitRoomActionForUnitEvents(instanceId, RoomAction::UNIT_KILLED);
}

void MultiplayerController::EmitOpenTrenchUnit(const std::string& instanceId, int trenchIndex) {
    const Json payload = Json::Object({{"trenchIndex", trenchIndex}});
    if (auto* helper = StageHelper())
        helper->EmitRoomActionForUnitEvents(instanceId, RoomAction::OPEN_TRENCH_UNIT, payload);
}

void MultiplayerController::EmitUseMask() {
    if (auto* helper = StageHelper()) helper->EmitRoomActionForUseMask();
}

void MultiplayerController::EmitDeactivateMask() {
    if (auto* helper = StageHelper()) helper->EmitRoomActionForDeactivateMask();
}

}  // namespace tarnholt
