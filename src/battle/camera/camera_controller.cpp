#include "battle/camera/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "engine/base/random.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace tarnholt {

namespace {

/// World units a second at which an end glides out of view again, and at which it does so as the battle opens.
constexpr float CLAMP_SPEED = 10;
constexpr float OPENING_SPEED = 1;
/// A glide ends this far past the edge, so that rounding cannot keep it going.
constexpr float GLIDE_OVERSHOOT = 0.001f;

/// The share of its speed that a coasting camera loses in a second, and the speed at which it stops.
constexpr float FRICTION = 2;
constexpr float SLOWEST_COAST = 0.05f;
constexpr float SHORTEST_SHAKE = 0.01f;

}  // namespace

void CameraController::OnCreate() {
    instance = this;
    Screen::instance->OnResized.Connect(this, [this] { _isViewResized = true; });
}

void CameraController::Update() {
    const SceneController& battle = *SceneController::instance;
    // A new size of the window changes what the view shows as a pan does, paused or not; by the next frame the
    // camera and the windows have taken it.
    if (std::exchange(_isViewResized, false) && battle.stage) OnUpdateScenePan.Raise();
    if (battle.isPaused || !battle.stage) return;
    _UpdateTouch();
    if (_outOfLeftBoundary || _outOfRightBoundary) {
        _ClampCamera();
    } else if (!_isPanningScene) {
        _ApplyInertia();
    }
}

void CameraController::OnMissionLoaded() {
    _clampSpeed = OPENING_SPEED;
    _panVelocity = 0;
    _outOfLeftBoundary = true;
    MainCamera->Object().position.x = CameraClampLeft + _HalfWidth() - _cameraClampPadding * _UnitsPerPixel();
    OnUpdateScenePan.Raise();
}

void CameraController::OnMissionUnloaded() {
    _previousTouchCount = 0;
    _isDraggingSceneStarted = false;
    _isPanningScene = false;
    _outOfLeftBoundary = false;
    _outOfRightBoundary = false;
    _panVelocity = 0;
    _shakeSequence.Stop();
    _EndShake();
    MainCamera->Object().position.x = 0;
}

void CameraController::_Pan(Vec3 point) {
    _clampSpeed = CLAMP_SPEED;
    const float distance = _previousDragPoint.x - point.x;
    if (!std::isfinite(distance)) return Log::Error("camera jumped!");
    MainCamera->Object().position.x += distance;
    _panVelocity = distance;
    _ClampCamera();
    isShaking = false;
}

void CameraController::_ApplyInertia() {
    if (std::abs(_panVelocity) < SLOWEST_COAST) _panVelocity = 0;
    if (_panVelocity == 0) return;
    _panVelocity = Lerp(_panVelocity, 0.f, Clamp01(FRICTION * Time::Delta()));
    MainCamera->Object().position.x += _panVelocity;
    _ClampCamera();
}

void CameraController::_ClampCamera() {
    const float& x = MainCamera->Object().position.x;
    const float leftDepth = CameraClampLeft - (x - _HalfWidth());
    _outOfLeftBoundary = leftDepth > 0;
    if (_outOfLeftBoundary) _HoldBackEnd(leftDepth, 1);

    const float rightDepth = x + _HalfWidth() - CameraClampRight;
    _outOfRightBoundary = rightDepth > 0;
    if (_outOfRightBoundary && _HoldBackEnd(rightDepth, -1)) OnCameraReachedRight.Raise();
    OnUpdateScenePan.Raise();
}

/// Moves the camera away from an end that is `depth` inside the view. Answers whether it was beyond the padding.
bool CameraController::_HoldBackEnd(float depth, float direction) {
    const float excess = std::max(0.f, depth - _cameraClampPadding * _UnitsPerPixel());
    const float glide = _isPanningScene ? 0 : std::min(Time::Delta() * _clampSpeed, depth - excess + GLIDE_OVERSHOOT);
    MainCamera->Object().position.x += (excess + glide) * direction;
    if (excess > 0 || !_isPanningScene) _panVelocity = 0;
    return excess > 0;
}

float CameraController::_UnitsPerPixel() const {
    return 2 * MainCamera->orthographicSize / static_cast<float>(MainCamera->ViewSize().y);
}

float CameraController::_HalfWidth() const {
    return static_cast<float>(MainCamera->ViewSize().x) * _UnitsPerPixel() * 0.5f;
}

void CameraController::ShakeCamera(float amount, float duration) {
    shakeAmount = amount;
    shakeDuration = duration;
    isShaking = true;
    if (!_shakeSequence.IsRunning()) _shakeSequence = StartSequence(_Shake());
}

Sequence CameraController::_Shake() {
    while (isShaking && shakeDuration > SHORTEST_SHAKE) {
        // A paused game would otherwise tremble for as long as the pause lasts.
        if (Time::Delta() > 0) {
            Random& random = Random::Cosmetic();
            const Vec2 direction = DirectionOf(random.Float(0, 360));
            Object().MoveTo(direction * (shakeAmount * random.Value()));
        }
        shakeDuration -= Time::Delta();
        co_await NextFrame();
    }
    _EndShake();
}

void CameraController::_EndShake() {
    isShaking = false;
    Object().MoveTo({0, 0});
}

}  // namespace tarnholt
