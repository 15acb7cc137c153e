/*
 * Swings the wheel's pointer out and back when a new peg touches it, with two tweens in a row that
 * both write the object's rotation.
 */
#include "ui/rewards/spin_wheel_arrow_ctrl.h"

#include "core/sound/sound_controller.h"
#include "engine/time/tween.h"

namespace tarnholt {

namespace {

constexpr float FLICK_ANGLE = 25;
/// For the whole of that angle.
constexpr float FLICK_TIME = 0.3f;
constexpr float RETURN_TIME = 0.15f;

}  // namespace

void SpinWheelArrowCtrl::OnContact(int peg) {
    _tweenFirst.Stop();
    _tweenLast.Stop();
    if (std::exchange(_lastCollider, peg) == peg) return;
    SoundController::instance->PlaySoundEffect("spin_tuk", false, 1);
    // Shortens the flick when the pointer is still partly out: from 10 degrees it takes (25 - 10)
    // * 0.3 / 25 = 0.18.
    const float time = (FLICK_ANGLE - Object().rotation) * FLICK_TIME / FLICK_ANGLE;
    _tweenFirst = _Swing(FLICK_ANGLE, time, [this] { _tweenLast = _Swing(0, RETURN_TIME); });
}

// The start angle is read when the swing is made, so it goes on from wherever the pointer stands.
Routine SpinWheelArrowCtrl::_Swing(float to, float duration, std::function<void()> onComplete) {
    return Tween(*this, {.duration = duration, .ease = Ease::OUT_QUAD, .onComplete = std::move(onComplete)},
                 [this, to, from = Object().rotation](float t) { Object().rotation = Lerp(from, to, t); });
}

}  // namespace tarnholt
