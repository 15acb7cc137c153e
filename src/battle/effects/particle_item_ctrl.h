#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// The root of every pooled effect. It returns the effect to its pool when its time is up.
class ParticleItemCtrl : public Component {
public:
    /// The effect's own length in seconds, set by its template.
    float duration = 1;

    /// Replaces an earlier time. An effect that has played out by then goes back when it has.
    void KillAfter(float seconds);
    /// Nothing happens to an effect that is back already.
    void Kill();

private:
    Routine _killTimer;
};

}  // namespace tarnholt
