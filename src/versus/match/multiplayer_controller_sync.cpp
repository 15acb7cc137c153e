/*
 * Describes the player's own army to the peer at a steady interval, and can fit an enemy unit to
 * one entry of such a description. _Sync sends what _GetSyncData reads from the battle, over and
 * over. _SyncUnit finds the unit by its instance id, mirrors the position and then matches the
 * trench and walking state.
 */
#include <glm/geometric.hpp>

#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "versus/match/multiplayer_controller.h"

namespace tarnholt {
namespace {

constexpr float SYNC_PERIOD = 3;
/// A unit that is no further than this from where its owner has it is left alone, so that it does not jitter.
constexpr float TOLERATED_DRIFT = 1;

Json Describe(const SceneItemBaseCtrl& unit) {
    return Json::Object({
        {"instanceId", unit.instanceId},
        {"posX", unit.GetPosition().x},
        {"posY", unit.GetPosition().y},
        {"isInTrench", unit.isInTrench},
        {"isWalking", unit.WalkHelper->walkStarted},
        {"state", static_cast<int>(unit.RenderHelper->GetCurrentState())},
    });
}

Json ToArray(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

}  // namespace

Sequence MultiplayerController::_Sync() {
    // The loop has no exit of its own and ends when _syncSequence is stopped. The wait comes
    // first, so the first message leaves three seconds after the match is created.
    while (true) {
        co_await Seconds(SYNC_PERIOD);
        EmitEvent(Protocol::Action::SYNC_DATA, _GetSyncData());
    }
}

Json MultiplayerController::_GetSyncData() const {
    const SceneController& battle = *SceneController::instance;
    Json units = Json::Array();
    for (const SceneItemBaseCtrl* unit : battle.userUnitsPooler.LiveUnits()) units.Add(Describe(*unit));
    return Json::Object({
        {"units", std::move(units)},
        {"killedUnits", ToArray(battle.killedUnits)},
        {"diedUnits", ToArray(battle.diedUnits)},
        {"warEnded", battle.warEnded},
        {"warPassed", battle.warPassed},
    });
}

void MultiplayerController::_SyncUnit(const Json& data) {
    SceneItemBaseCtrl* unit = SceneController::instance->GetSceneItemEnemyByInstanceId(data["instanceId"].AsString());
    if (!unit) return;
    // An entry without both numbers leaves the unit where it stands, but its trench and walking
    // state are still updated.
    if (data["posX"].IsNumber() && data["posY"].IsNumber()) {
        // Each player sees his own army on the left.
        const Vec3 position(-data["posX"].AsFloat(), data["posY"].AsFloat(), 0);
        // If the owner reports x = 4, the unit belongs at -4 here. Standing at -4.6 on the same y
        // it is 0.6 away and stays; at -5.5 it is 1.5 away and is set to -4.
        if (glm::distance(position, unit->GetPosition()) > TOLERATED_DRIFT) unit->SetPosition(position);
    }
    unit->isInTrench = data["isInTrench"].AsBool();

    SceneItemWalkHelperCtrl& walk = *unit->WalkHelper;
    const bool isWalking = data["isWalking"].AsBool();
    // Acts only on a difference, so a unit that is already walking is not started a second time.
    if (isWalking && !walk.walkStarted) walk.StartWalk();
    if (!isWalking && walk.walkStarted) walk.StopWalk();
}

}  // namespace tarnholt
