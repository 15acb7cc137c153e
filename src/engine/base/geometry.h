#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/base/numbers.h"

namespace tarnholt {

/// Like their floats, these are not zeroed unless they are given an initialiser: write `Vec2 size{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using PixelSize = glm::ivec2;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
/// Degrees counter-clockwise from +x, from -180 to 180.
inline float AngleOf(Vec2 direction) { return ToDegrees(std::atan2(direction.y, direction.x)); }
inline Vec2 DirectionOf(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    /// The point at those shares of the width and the height.
    Vec2 At(Vec2 share) const { return {Lerp(min.x, max.x, share.x), Lerp(min.y, max.y, share.y)}; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

constexpr Rect UNIT_RECT{{0, 0}, {1, 1}};

/// How much of `rect` the others cover, counting twice where two of them do. Markers that must stay readable look for
/// a place where this is 0.
float CoveredArea(const Rect& rect, std::span<const Rect> others);

/// A 2D transform: where the two axes and the origin land. `a * b` applies b first.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    /// Scales, then turns from +x towards +y, then moves.
    static Affine Compose(Vec2 offset, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, offset};
        const Vec2 turn = DirectionOf(degrees);
        return {{turn.x * scale.x, turn.y * scale.x}, {-turn.y * scale.y, turn.x * scale.y}, offset};
    }
    /// Stretches one rectangle onto another.
    static Affine Between(const Rect& from, const Rect& to);

    Vec2 ApplyToVector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    /// The upright bounds of a transformed rectangle.
    Rect Apply(const Rect& rect) const;
    Affine operator*(const Affine& b) const { return {ApplyToVector(b.x), ApplyToVector(b.y), Apply(b.origin)}; }
    /// A transform that has collapsed to a line or a point inverts to one that only undoes its offset.
    Affine Inverse() const;
    Vec2 Scale() const { return {Length(x), Length(y)}; }
};

}  // namespace tarnholt
