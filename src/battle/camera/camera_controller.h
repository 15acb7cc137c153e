#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Camera;

struct CameraEvent {
    Vec3 point{};
};

/// Turns one finger on the battlefield into a pan of the camera, a tap on the ground, or the drag of the selected item.
/// A pan coasts, and can pull an end of the stage a little way into view. The controller also shakes the view: a shake
/// moves this object, and a pan moves the camera below it.
class CameraController : public Component {
public:
    static inline Handle<CameraController> instance;

    Camera* MainCamera = nullptr;
    /// The x of the stage's two ends.
    float CameraClampLeft = 0;
    float CameraClampRight = 0;
    /// An item is selected, so a drag moves it and not the camera.
    bool dragAndDropSceneItem = false;
    bool isShaking = false;

    Signal<const CameraEvent&> OnTapGround;
    Signal<> OnUpdateScenePan;
    Signal<> OnCameraReachedRight;

    /// Opens the battle at the player's end.
    void OnMissionLoaded();
    /// Ends every movement and puts the view back where the menus expect it.
    void OnMissionUnloaded();
    void ShakeCamera(float amount = 0.1f, float duration = 0.5f);
    bool IsUsingUI() const;

private:
    /// A finger can pull an end of the stage this many pixels into view.
    static constexpr float _cameraClampPadding = 100;

    void OnCreate() override;
    void Update() override;

    Vec3 _PointUnderFinger() const;
    void _UpdateTouch();
    void _ContinueDrag(Vec3 point);
    void _OnNoTouch();

    void _Pan(Vec3 point);
    void _ApplyInertia();
    void _ClampCamera();
    bool _HoldBackEnd(float depth, float direction);
    float _UnitsPerPixel() const;
    float _HalfWidth() const;

    Sequence _Shake();
    void _EndShake();

    int _previousTouchCount = 0;
    /// The ground that a pan has grabbed, or the last place of a dragged item.
    Vec3 _previousDragPoint{};
    bool _isDraggingSceneStarted = false;
    bool _isPanningScene = false;

    /// World units a frame.
    float _panVelocity = 0;
    float _clampSpeed = 0;
    bool _outOfLeftBoundary = false;
    bool _outOfRightBoundary = false;
    bool _isViewResized = false;

    float shakeAmount = 0;
    float shakeDuration = 0;
    Routine _shakeSequence;
};

}  // namespace tarnholt
