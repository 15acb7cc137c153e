/*
 * Runs animations as coroutines that turn elapsed time into eased progress and hand it to a
 * callback. The object tweens wrap their setter in such a callback, Tween passes it to Animate,
 * and the owner starts the resulting sequence. Eased shapes the progress on the way.
 */
#include "engine/time/tween.h"

#include "engine/scene/component.h"

namespace tarnholt {
namespace {

// Dips below 0 before it rises: at 0.5 it gives about -0.088, so OUT_BACK is at about 1.088 there.
float InBack(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

template <typename Value, typename Set>
Routine TweenObject(Component& owner, GameObject& object, Value from, Value to, TweenOptions options, Set set) {
    return Tween(owner, std::move(options), [target = Handle(&object), from, to, set](float t) {
        // The end value is set as it is, free of any rounding in Lerp.
        if (target) set(*target, t == 1 ? to : Lerp(from, to, t));
    });
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // The ends are exact for every curve. OUT_EXPO's formula alone would stop at 1 - 1/1024.
    if (t == 0 || t == 1) return t;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::OUT_QUAD: return 1 - rest * rest;
        case Ease::IN_OUT_QUAD: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::IN_CUBIC: return t * t * t;
        case Ease::OUT_CUBIC: return 1 - rest * rest * rest;
        case Ease::IN_OUT_SINE: return (1 - std::cos(PI * t)) / 2;
        case Ease::OUT_EXPO: return 1 - std::exp2(-10 * t);
        case Ease::OUT_BACK: return 1 - InBack(rest);
        case Ease::OUT_ELASTIC: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
    }
    return t;
}

Sequence Animate(TweenOptions options, std::function<void(float)> apply) {
    if (options.delay > 0) co_await Seconds(options.delay, options.clock);
    const double start = Time::Now(options.clock);
    // Measured from the start rather than summed, so frame lengths add no drift. A duration of 0
    // skips the loop, and with it the division, and goes straight to the final call.
    for (float elapsed = 0; elapsed < options.duration; elapsed = Time::Now(options.clock) - start) {
        apply(Eased(options.ease, elapsed / options.duration));
        co_await NextFrame();
    }
    apply(1);
    if (options.onComplete) options.onComplete();
}

Routine Tween(Component& owner, TweenOptions options, std::function<void(float)> apply) {
    return owner.StartSequence(Animate(std::move(options), std::move(apply)));
}

Routine TweenPosition(Component& owner, GameObject& object, Vec2 to, TweenOptions options) {
    // The start is read here, before any delay, so a move made during the delay is undone by the
    // first step.
    return TweenObject(owner, object, Vec2(object.position), to, std::move(options),
                       [](GameObject& target, Vec2 value) { target.MoveTo(value); });
}

Routine TweenScale(Component& owner, GameObject& object, Vec2 to, TweenOptions options) {
    return TweenObject(owner, object, object.scale, to, std::move(options),
                       [](GameObject& target, Vec2 value) { target.scale = value; });
}

Routine TweenAlpha(Component& owner, GameObject& object, float to, TweenOptions options) {
    return TweenObject(owner, object, object.alpha, to, std::move(options),
                       [](GameObject& target, float value) { target.alpha = value; });
}

}  // namespace tarnholt
