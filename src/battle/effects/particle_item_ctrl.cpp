#include "battle/effects/particle_item_ctrl.h"

#include "battle/controller/scene_controller.h"

namespace tarnholt {

// A timer, where an update would cost thousands of calls in every frame.
void ParticleItemCtrl::KillAfter(float seconds) {
    _killTimer.Stop();
    _killTimer = Invoke(seconds, [this] { Kill(); });
}

void ParticleItemCtrl::Kill() { SceneController::instance->ReturnParticle(this); }

}  // namespace tarnholt
