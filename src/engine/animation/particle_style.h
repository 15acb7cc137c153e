#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"

namespace tarnholt {

class Json;
class Sprite;

/// A value that each particle draws anew. In a document it is `[min, max]`, or one number.
struct FloatRange {
    float min = 0;
    float max = 0;

    static FloatRange Read(const Json& node, FloatRange fallback);

    float Draw(Random& random) const { return random.Float(min, max); }
    float Largest() const { return std::max(std::abs(min), std::abs(max)); }
};

/// A value that passes through its keys at an even pace over a life. It has at least one key.
template <typename T>
struct LifeCurve {
    std::vector<T> keys;

    T At(float progress) const {
        const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
        const auto index = static_cast<size_t>(place);
        return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
    }
    T Peak() const { return *std::max_element(keys.begin(), keys.end()); }
};

/// These give their fallback for an absent node, and throw a ContentError for a malformed one.
LifeCurve<float> ReadCurve(const Json& node, float fallback);
LifeCurve<Color> ReadColorCurve(const Json& node);
Color ReadColor(const Json& node);
Vec2 ReadPoint(const Json& node, Vec2 fallback = {});
/// One name, or a list that is not empty.
std::vector<const Sprite*> ReadSprites(const Json& node);

/// One kind of particle: how it is born, how it moves and how it looks. Lengths are the emitter's units, times seconds
/// and angles degrees. docs/scenery.md describes the fields.
struct ParticleStyle {
    static ParticleStyle Read(const Json& node);

    std::vector<const Sprite*> sprites;

    /// Particles are born evenly, `count` of them over `span` seconds; a looping style never runs out of them.
    int count = 1;
    float span = 0;
    float delay = 0;
    bool loops = false;
    bool prewarmed = false;
    FloatRange life{1, 1};

    Vec2 at{};
    Vec2 area{};
    FloatRange angle;
    FloatRange speed;
    float drag = 0;
    /// These four stay upright however the emitter is turned.
    float gravity = 0;
    Vec2 wind{};
    float sway = 0;
    FloatRange floor{-NO_FLOOR, -NO_FLOOR};

    FloatRange size{1, 1};
    LifeCurve<float> grow{{1}};
    LifeCurve<float> stretch{{1}};
    FloatRange turn;
    FloatRange spin;
    bool aligned = false;
    bool mirrors = false;
    LifeCurve<Color> color{{WHITE}};
    LifeCurve<float> alpha{{1}};
    float glow = 0;

    static constexpr float NO_FLOOR = 1000;
};

}  // namespace tarnholt
