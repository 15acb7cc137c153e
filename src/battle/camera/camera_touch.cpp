/*
 * Turns touches into a pan of the scene, a drag of the selected item or a tap on the ground.
 * _UpdateTouch counts the fingers and finds the world point, _ContinueDrag decides when a drag has
 * begun and where its movement goes, and _OnNoTouch closes the gesture. _isDraggingSceneStarted
 * and _previousDragPoint carry the gesture from one call to the next.
 */
#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace tarnholt {

namespace {

/// World units that a finger moves before its touch becomes a pan.
constexpr float PAN_THRESHOLD = 0.2f;
constexpr int MOST_TOUCHES = 2;

int CountTouches() {
    const Pointer* first = Input::instance->Primary();
    // The frame of the release already counts as no touch although Primary still exists, so
    // _OnNoTouch can still read where the finger was.
    return !first || first->releasedThisFrame ? 0 : static_cast<int>(Input::instance->Pointers().size());
}

}  // namespace

bool CameraController::IsUsingUI() const {
    // An item that is already being dragged may cross a control without the drag stopping there.
    if (dragAndDropSceneItem && _isDraggingSceneStarted) return false;
    return EventSystem::instance->IsPointerOverUI();
}

Vec3 CameraController::_PointUnderFinger() const {
    return {MainCamera->ScreenToWorld(Input::instance->PointerPosition()), 0};
}

void CameraController::_UpdateTouch() {
    const int touchCount = CountTouches();
    // A gesture ends when the finger lifts, even where a control is under it by then.
    if (touchCount == 0) return _OnNoTouch();
    if (IsUsingUI()) return;

    // Stored before the limit is tested, so going from three fingers back to two is a change as
    // well and sets a new starting point.
    const bool touchCountChanged = std::exchange(_previousTouchCount, touchCount) != touchCount;
    if (touchCount > MOST_TOUCHES) return;
    const Vec3 point = _PointUnderFinger();
    if (touchCountChanged) _previousDragPoint = point;
    _ContinueDrag(point);
}

void CameraController::_ContinueDrag(Vec3 point) {
    if (!_isDraggingSceneStarted) {
        // A selected item follows the finger at once. A pan waits: from x = 1.0, a move to 1.15
        // does nothing and one to 1.25 starts it.
        if (!dragAndDropSceneItem && Length(point - _previousDragPoint) < PAN_THRESHOLD) return;
        _isDraggingSceneStarted = true;
        _previousDragPoint = point;
    }
    if (dragAndDropSceneItem) {
        _previousDragPoint = point;
        SceneController::instance->OnUpdateDragAndDrop(point);
    } else {
        _isPanningScene = true;
        _Pan(point);
    }
}

void CameraController::_OnNoTouch() {
    const bool wasDragging = std::exchange(_isDraggingSceneStarted, false);
    _previousTouchCount = 0;
    _isPanningScene = false;
    if (wasDragging && dragAndDropSceneItem) {
        SceneController::instance->OnStopDragAndDrop(_previousDragPoint);
    } else if (!wasDragging && Input::instance->Primary() && !IsUsingUI()) {
        OnTapGround.Raise({_PointUnderFinger()});
    }
}

}  // namespace tarnholt
