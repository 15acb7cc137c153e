#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace tarnholt {

class ResourceItemCtrl;
class SpinWheelArrowCtrl;

/// Turns the prize wheel: a long run that slows, an overshoot, and then either a slip back or a creep into the next
/// slot. All of it is drawn when the turn begins, so that the prize is known, and can be saved, from the start.
class SpinWheelController : public Component {
public:
    static constexpr int SLOT_COUNT = 8;
    /// Slot i lies i times this far counter-clockwise of the pointer, and the wheel turns clockwise.
    static constexpr float SLOT_ANGLE = 360.f / SLOT_COUNT;

    GameObject* Wheel = nullptr;
    SpinWheelArrowCtrl* Arrow = nullptr;
    /// In slot order.
    std::vector<ResourceItemCtrl*> ResourceItems;
    /// With the slot under the pointer.
    Signal<int> OnEndTurningEvent;

    void SetSpinWheel(int spinWheelId);
    /// Does nothing until the last turn has come to rest.
    void TurnWheel();
    /// Ends a turn where it is, without its event.
    void Halt() { _turn.Stop(); }
    bool IsTurning() const { return _turn.IsRunning(); }
    /// The slot that this turn will end on.
    int WinningSlot() const { return (_randomRewardIndex + (_tweenForward ? 1 : 0)) % SLOT_COUNT; }
    int SlotUnderPointer() const;

private:
    Sequence _Turn();
    Sequence SettleWheel();
    Sequence SettleFinal();
    Sequence _TurnBy(float degrees, float duration, Ease ease);

    int _randomRewardIndex = 0;
    bool _tweenForward = false;
    float _endAngle = 0;
    float _maxRotationTime = 0;
    Routine _turn;
};

}  // namespace tarnholt
