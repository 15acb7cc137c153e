#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/time/sequence.h"

namespace tarnholt {

class Component;
class GameObject;

enum class Ease {
    LINEAR,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_SINE,
    OUT_EXPO,
    OUT_BACK,
    OUT_ELASTIC,
};

/// The eased value of a progress from 0 to 1. The back and elastic curves overshoot.
float Eased(Ease ease, float progress);

struct TweenOptions {
    float duration = 0;
    Ease ease = Ease::LINEAR;
    Clock clock = Clock::GAME;
    float delay = 0;
    std::function<void()> onComplete;
};

/// Calls `apply` every frame with the eased progress: first with 0, last with exactly 1. A sequence can await it.
Sequence Animate(TweenOptions options, std::function<void(float)> apply);

/// Tweens are sequences of their owner. Those on an object start from its value at the call and leave it alone once it
/// is gone.
Routine Tween(Component& owner, TweenOptions options, std::function<void(float)> apply);
Routine TweenPosition(Component& owner, GameObject& object, Vec2 to, TweenOptions options);
Routine TweenScale(Component& owner, GameObject& object, Vec2 to, TweenOptions options);
Routine TweenAlpha(Component& owner, GameObject& object, float to, TweenOptions options);

}  // namespace tarnholt
