#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Moves a gun that is drawn apart from its gunner between the place where he carries it and the one where he aims it.
class MachineGunCtrl : public Component {
public:
    Vec3 runningPosition{};
    Vec3 aimingPosition{};

    void SetState(Data::State state) {
        const bool aiming = state == Data::State::IDLE || state == Data::State::ATTACK;
        Object().position = aiming ? aimingPosition : runningPosition;
    }
};

}  // namespace tarnholt
