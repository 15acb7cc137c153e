#include "battle/effects/particle_item_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"

namespace tarnholt {

// A timer, where an update would cost thousands of calls in every frame.
void ParticleItemCtrl::KillAfter(float seconds) {
    _killTimer.Stop();
    _killTimer = Invoke(std::min(seconds, duration), [this] { Kill(); });
}

void ParticleItemCtrl::Kill() { SceneController::instance->ReturnParticle(this); }

}  // namespace tarnholt
