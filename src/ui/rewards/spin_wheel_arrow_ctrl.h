#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// The pointer of the prize wheel, which each passing peg flicks aside.
class SpinWheelArrowCtrl : public Component {
public:
    /// Pegs are numbered around the wheel.
    void OnContact(int peg);

private:
    Routine _Swing(float to, float duration, std::function<void()> onComplete = {});

    Routine _tweenFirst;
    Routine _tweenLast;
    int _lastCollider = -1;
};

}  // namespace tarnholt
