/*
 * Places units on the field and orders trenches forward. For the player, the DropUnit for buttons
 * calls the one that checks war, limit and price, which calls DropUnitHard to place the unit at
 * the start of the way. Enemies come through DropEnemy. All of these end in AddSceneItem, which
 * fills a slot from a side's pool, and _SendOff then sets the unit walking. Buildings and time
 * bombs are placed without _SendOff.
 */
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"
#include "engine/platform/log.h"

namespace tarnholt {

namespace {

constexpr float DEPLOY_VOLUME = 0.7f;
constexpr float WHISTLE_VOLUME = 0.35f;
constexpr Color LIMIT_COLOR = Color::Hex(0xffeb04);

}  // namespace

SceneItemBaseCtrl* SceneController::DropUnit(int itemId) {
    // A tap on any unit's button drops an earlier selection for dragging.
    ReadyDragAndDropUnit(NO_ITEM);
    // A mask is no unit: it takes no slot of a pool and leaves lastDroppedUnit as it was.
    if (itemId == Data::SceneItemIDs::MASK) {
        DropMask();
        return nullptr;
    }
    SceneItemBaseCtrl* unit = DropUnit(itemId, {});
    // Stored even when null, so a refused tap does not leave an older unit here.
    lastDroppedUnit = unit;
    if (unit) {
        Hud().StartProgressForPrepare(itemId);
        OnUnitDroppedEvent.Raise(itemId);
    }
    return unit;
}

SceneItemBaseCtrl* SceneController::DropUnit(int itemId, const std::string& instanceId) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    if (!warStarted || !item) return nullptr;
    if (IsMaxCountReached(itemId)) {
        Screens().ShowMessageLog("Reached maximum!", LIMIT_COLOR, false);
        return nullptr;
    }
    // Payment comes after the other checks, so a tap refused for the limit costs nothing.
    return _UseBattleCost(item->cost) ? DropUnitHard(itemId, instanceId) : nullptr;
}

SceneItemBaseCtrl* SceneController::DropUnitHard(int itemId, const std::string& instanceId) {
    if (!stage) return nullptr;
    SceneItemBaseCtrl* unit = AddSceneItem(itemId, instanceId, false, stage->WaypointsHelper->StartPoint);
    if (!unit) return nullptr;
    _SendOff(*unit);
    SoundController::instance->PlaySoundEffect(unit->itemData->dropSound, false, DEPLOY_VOLUME);
    return unit;
}

SceneItemBaseCtrl* SceneController::DropEnemy(int unitId, Vec3 position) {
    if (!warStarted) return nullptr;
    SceneItemBaseCtrl* unit = AddSceneItem(unitId, {}, true, position);
    if (unit) _SendOff(*unit);
    return unit;
}

SceneItemBaseCtrl* SceneController::DropEnemy(int unitId) {
    // Enemies enter at the opposite end of the way from the player's units.
    return stage ? DropEnemy(unitId, stage->WaypointsHelper->EndPoint) : nullptr;
}

void SceneController::_SendOff(SceneItemBaseCtrl& unit) {
    unit.WalkHelper->StartWalk();
    // A unit that arrives while its side is masked has missed the order, so it gets its mask here.
    if (unit.isEnemy ? isMaskActivatedEnemy : isMaskActivatedUser) unit.ActivateMask(true);
}

SceneItemBaseCtrl* SceneController::AddAttackBuilding(int itemId, bool isEnemy, Vec3 position) {
    // The slot comes from the enemy pool for either side, and isEnemy is set right only after
    // SetData has run. A player's building is therefore not found by GetUserUnitCount, which looks
    // through the user pool.
    SceneItemBaseCtrl* building = AddSceneItem(itemId, {}, true, position);
    if (building) building->isEnemy = isEnemy;
    return building;
}

SceneItemBaseCtrl* SceneController::DropTimeBomb(Vec3 position) {
    return AddSceneItem(Data::SceneItemIDs::TIME_BOMB, {}, true, position);
}

SceneItemBaseCtrl* SceneController::AddSceneItem(int itemId, const std::string& instanceId, bool isEnemy,
                                                 Vec3 position) {
    if (!Items::instance->GetSceneItemById(itemId)) {
        Log::Warning("there is no scene item {}", itemId);
        return nullptr;
    }
    // A paratrooper's own height is ignored in favour of the stage's ground.
    if (itemId == Data::SceneItemIDs::PARATROOPER && stage) position.y = stage->GroundLevel;
    SceneItemBaseCtrl* unit = (isEnemy ? enemyUnitsPooler : userUnitsPooler).GetPooledItem();
    unit->Object().SetActive(true);
    unit->SetData(itemId, instanceId, isEnemy, position);
    // Must follow SetData, because the count goes by the item id that the slot holds.
    if (itemId == Data::SceneItemIDs::SNIPER) UpdateSniperPresence();
    if (!isEnemy && stage) stage->ShakeTruck();
    return unit;
}

std::string SceneController::GetUnusedInstanceId() { return std::to_string(_instanceIdCounter++); }

void SceneController::OpenTrench(int trenchIndex) {
    if (!warStarted) return;
    for (SceneItemBaseCtrl* unit : userUnitsPooler.LiveUnits()) {
        if (unit->SitsInTrench(trenchIndex)) unit->OpenTrench();
    }
    SoundController::instance->PlaySoundEffect("whistle", false, WHISTLE_VOLUME);
    stage->OpenTrench(trenchIndex);
    OnTrenchOpenedEvent.Raise(trenchIndex);
}

void SceneController::OpenTrenchEnemy(int trenchIndex) {
    if (!warStarted) return;
    for (SceneItemBaseCtrl* unit : enemyUnitsPooler.LiveUnits()) {
        // Only on the enemy's side do units that cannot walk, or that attack from inside the
        // trench, stay behind; the player's order moves everyone who sits there.
        const bool canLeave = unit->itemData->isWalkable && !unit->itemData->inTrenchAttack;
        if (canLeave && unit->SitsInTrench(trenchIndex)) unit->OpenTrench();
    }
    stage->OpenTrenchEnemy(trenchIndex);
}

}  // namespace tarnholt
