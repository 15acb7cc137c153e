/*
 * Ties the battlefield to a versus match. Live units are looked up by the instance id under which
 * DropUnitMultiplayer adds them from a JSON description, and the last two methods tell which kind
 * of match is on.
 */
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "engine/storage/json.h"

namespace tarnholt {

namespace {

SceneItemBaseCtrl* FindByInstanceId(const SceneItemPooler& pool, std::string_view instanceId) {
    for (SceneItemBaseCtrl* unit : pool.LiveUnits()) {
        if (unit->instanceId == instanceId) return unit;
    }
    return nullptr;
}

}  // namespace

SceneItemBaseCtrl* SceneController::GetSceneItemUserByInstanceId(std::string_view instanceId) const {
    return FindByInstanceId(userUnitsPooler, instanceId);
}

SceneItemBaseCtrl* SceneController::GetSceneItemEnemyByInstanceId(std::string_view instanceId) const {
    return FindByInstanceId(enemyUnitsPooler, instanceId);
}

// Gives null without a stage or an item id. The stage is needed even when a position comes with
// the data, as the unit is added to it.
SceneItemBaseCtrl* SceneController::DropUnitMultiplayer(const Json& data) {
    const int itemId = data["itemId"].AsInt(NO_ITEM);
    if (!stage || itemId == NO_ITEM) return nullptr;
    const bool hasPosition = data["posX"].IsNumber() && data["posY"].IsNumber();
    // The x is mirrored, so a posX of 3 lands at -3. If either coordinate is not a number, both
    // are dropped in favour of the end of the path.
    const Vec3 position =
        hasPosition ? Vec3(-data["posX"].AsFloat(), data["posY"].AsFloat(), 0) : stage->WaypointsHelper->EndPoint;

    SceneItemBaseCtrl* unit = AddSceneItem(itemId, data["instanceId"].AsString(), true, position);
    if (!unit) return nullptr;
    unit->randomParameter = data["randomParameter"].AsFloat();
    unit->RenderHelper->SetRandomizedPosition(data["randomPosX"].AsFloat(), data["randomPosY"].AsFloat());
    // Without the key the mask is left as AddSceneItem made it, which differs from an explicit
    // false.
    if (data.Has("useMask")) unit->ActivateMask(data["useMask"].AsBool());
    return unit;
}

void SceneController::_LoadMultiplayerStage(const Data::MissionItemData& missionData) {
    _CreateStage(missionData.prefabName, &missionData);
    stage->Init();
}

// The stage may be null here, so it is tested before its helper.
bool SceneController::IsVersusMatch() const { return isOnMultiplayerMode || (stage && stage->MultiplayerHelper); }

bool SceneController::IsVersusAgainstComputer() {
    return isOnMultiplayerMode && Versus().GetMode() == Data::MultiplayerMode::NPC;
}

}  // namespace tarnholt
