/*
 * Carries an item from the player's finger to the battlefield. Picking an affordable item makes it
 * ready, each move of the finger judges the spot and shows the target marker, and lifting the
 * finger pays for the item and adds the unit. The steps share _readyDropUnit and
 * _allowedDragAndDropPosition, so a drop relies on the verdict of the last move. A drop that is
 * refused or cannot be paid for ends in the same way as a good one, with nothing left ready.
 */
#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/tutorial/tutorial_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"

namespace tarnholt {

using Data::SceneItemIDs::PARATROOPER;
using Data::SceneItemIDs::SPY_GIRL;

namespace {

/// The item is held this far above the finger, so that the finger does not hide it.
constexpr float FINGER_OFFSET = 0.5f;
/// An item may be held this far above or below the ground level, and lands at most DROP_DEPTH below it.
constexpr float GROUND_TOLERANCE = 1;
constexpr float DROP_DEPTH = 0.5f;
/// How far from the enemy's end a thrown item must stay, and how far an infiltrator.
constexpr float END_MARGIN = 0.2f;
constexpr float INFILTRATION_MARGIN = 1.5f;
constexpr float TUTORIAL_REACH = 1.5f;

}  // namespace

// An item the player cannot afford changes nothing here, so one that was ready before stays ready.
// NO_ITEM puts the item down and also withdraws the permission to drop, which must not carry over
// to the next drag.
void SceneController::ReadyDragAndDropUnit(int itemId) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    const bool isSelected = item && IsCostAvailable(item->cost.costType, item->cost.cost);
    if (isSelected || itemId == NO_ITEM) _readyDropUnit = itemId;
    if (itemId == NO_ITEM) _allowedDragAndDropPosition = false;

    // The camera and the HUD get the item that is really held, which after a refused pick is not
    // the one that was asked for.
    CameraController::instance->dragAndDropSceneItem = _readyDropUnit != NO_ITEM;
    Hud().ReadyDragAndDropUnit(_readyDropUnit);
    if (isSelected) OnDragItemReadyEvent.Raise(itemId);
}

// With no unit of the player's in the field, the range is measured from the start of the path.
Vec3 SceneController::GetDragRangeCenter() const {
    if (const SceneItemBaseCtrl* front = GetFrontUnitUser()) return front->GetPosition();
    return stage ? stage->WaypointsHelper->StartPoint : Vec3{};
}

// While the tutorial plays and a front unit exists, a radius of 4 becomes 4 * 1.5 = 6. Without a
// front unit the radius stays 4, measured from the start point.
float SceneController::GetDragRangeRadius(const Data::SceneItemData& item) const {
    const bool isWidened = TutorialController::instance->isTutorialPlaying && GetFrontUnitUser();
    return isWidened ? item.radius * TUTORIAL_REACH : item.radius;
}

void SceneController::OnUpdateDragAndDrop(Vec3 point) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(_readyDropUnit);
    if (!item || !stage) return;
    _allowedDragAndDropPosition = _IsDropAllowed(*item, point);
    Hud().ShowTargetItem(true, _GetDropPosition(point), _allowedDragAndDropPosition);
}

void SceneController::OnStopDragAndDrop(Vec3 point) {
    Hud().ShowTargetItem(false, point, false);
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(_readyDropUnit);
    // The order of the conditions matters: _UseBattleCost takes the payment, so it must come last,
    // when the item and the place are already known to be good.
    if (item && _allowedDragAndDropPosition && _UseBattleCost(item->cost)) _DropDraggedItem(*item, point);
    ReadyDragAndDropUnit(NO_ITEM);
}

// With the ground at 0, a finger at -0.8 gives -0.3, one at 0.2 gives 0.7 and is lowered to 0, and
// one at -1.2 gives -0.7 and is raised to -0.5.
Vec3 SceneController::_GetDropPosition(Vec3 point) const {
    const float ground = stage->GroundLevel;
    return {point.x, std::clamp(point.y + FINGER_OFFSET, ground - DROP_DEPTH, ground), point.z};
}

bool SceneController::_IsDropAllowed(const Data::SceneItemData& item, Vec3 point) const {
    if (std::abs(point.y + FINGER_OFFSET - stage->GroundLevel) > GROUND_TOLERANCE) return false;
    const float end = stage->WaypointsHelper->EndPoint.x;
    // Infiltrators are held to this margin whatever their drag range: with the end at x = 20 they
    // may land up to 18.5.
    if ((item.itemId == SPY_GIRL || item.itemId == PARATROOPER) && point.x > end - INFILTRATION_MARGIN) return false;
    if (!item.dragRangeFromFrontUnit) return true;
    // The nearer of two limits counts. With the end at 20, a front unit at 12 and a radius of 4,
    // the limit is 16; with the front unit at 18 it is 19.8 and not 22.
    return point.x <= end - END_MARGIN && point.x <= GetDragRangeCenter().x + GetDragRangeRadius(item);
}

void SceneController::_DropDraggedItem(const Data::SceneItemData& item, Vec3 point) {
    // For the spy this value is swapped for the start point before the unit is added, and the
    // dropped place is kept in spygirlTargetPosition.
    Vec3 position = _GetDropPosition(point);
    // The spy sets out from the player's end for the place where she was dropped.
    if (item.itemId == SPY_GIRL) spygirlTargetPosition = std::exchange(position, stage->WaypointsHelper->StartPoint);
    SceneItemBaseCtrl* unit = AddSceneItem(item.itemId, {}, false, position);
    // _SetMasks reaches the units that are alive when the masks go on, so one that joins later has
    // to get its mask here.
    if (isMaskActivatedUser) unit->ActivateMask(true);
    Hud().StartProgressForPrepare(item.itemId);
    if (TutorialController::instance->dragGranadeStepIsPlaying) TutorialController::instance->OnAfterDragAndDrop();
    SoundController::instance->PlaySoundEffect(item.dropSound, false, 1);
}

}  // namespace tarnholt
