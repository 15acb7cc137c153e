/*
 * Combines rectangles and builds, applies and inverts the transforms between them. Rectangles stay
 * upright throughout, so a turned one is replaced by its bounds.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace tarnholt {

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give crossed corners, max below min, which IsEmpty detects.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::Between(const Rect& from, const Rect& to) {
    // Divides by the size of `from`, which therefore needs a width and a height.
    const Vec2 scale = to.Size() / from.Size();
    return Compose(to.min - from.min * scale, 0, scale);
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 size = rect.Size();
    // Half of each edge's reach along the axis: a 4 by 2 rectangle turned by 90 degrees gets a
    // half width of 1.
    const float halfWidth = (std::abs(x.x * size.x) + std::abs(y.x * size.y)) / 2;
    const float halfHeight = (std::abs(x.y * size.x) + std::abs(y.y * size.y)) / 2;
    return {{center.x - halfWidth, center.y - halfHeight}, {center.x + halfWidth, center.y + halfHeight}};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (!std::isnormal(determinant)) return Translation(-origin);
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Needs the inverted axes above to be in place first.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

float CoveredArea(const Rect& rect, std::span<const Rect> others) {
    float area = 0;
    for (const Rect& other : others) {
        const Rect overlap = rect.Intersection(other);
        // Without the test, two negative sides would multiply to a positive area.
        if (!overlap.IsEmpty()) area += overlap.Size().x * overlap.Size().y;
    }
    return area;
}

}  // namespace tarnholt
