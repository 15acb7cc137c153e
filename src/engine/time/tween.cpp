#include "engine/time/tween.h"

#include "engine/scene/component.h"

namespace tarnholt {
namespace {

float InBack(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever lower bounces, each a parabola.
float OutBounce(float t) {
    const float u = t * 2.75f;
    const auto hop = [u](float middle, float height) { return 1 - height + (u - middle) * (u - middle); };
    if (u < 1) return hop(0, 1);
    if (u < 2) return hop(1.5f, 1.f / 4);
    return u < 2.5f ? hop(2.25f, 1.f / 16) : hop(2.625f, 1.f / 64);
}

float InOut(float t, float power) { return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2; }

template <typename Value, typename Set>
Routine TweenObject(Component& owner, GameObject& object, Value from, Value to, TweenOptions options, Set set) {
    return Tween(owner, std::move(options), [target = Handle(&object), from, to, set](float t) {
        if (target) set(*target, t == 1 ? to : Lerp(from, to, t));
    });
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (t == 0 || t == 1) return t;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::LINEAR: return t;
        case Ease::IN_QUAD: return t * t;
        case Ease::OUT_QUAD: return 1 - rest * rest;
        case Ease::IN_OUT_QUAD: return InOut(t, 2);
        case Ease::IN_CUBIC: return t * t * t;
        case Ease::OUT_CUBIC: return 1 - rest * rest * rest;
        case Ease::IN_OUT_CUBIC: return InOut(t, 3);
        case Ease::OUT_QUART: return 1 - rest * rest * rest * rest;
        case Ease::IN_OUT_SINE: return (1 - std::cos(PI * t)) / 2;
        case Ease::OUT_EXPO: return 1 - std::exp2(-10 * t);
        case Ease::IN_BACK: return InBack(t);
        case Ease::OUT_BACK: return 1 - InBack(rest);
        case Ease::OUT_BOUNCE: return OutBounce(t);
        case Ease::OUT_ELASTIC: return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
    }
    return t;
}

Sequence Animate(TweenOptions options, std::function<void(float)> apply) {
    if (options.delay > 0) co_await Seconds(options.delay, options.clock);
    const double start = Time::Now(options.clock);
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
