#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace tarnholt {

/// How much of `rect` the others cover, counting twice where two of them do. Markers that must stay readable look for
/// a place where this is 0.
inline float CoveredArea(const Rect& rect, std::span<const Rect> others) {
    float area = 0;
    for (const Rect& other : others) {
        const Rect overlap = rect.Intersection(other);
        if (!overlap.IsEmpty()) area += overlap.Size().x * overlap.Size().y;
    }
    return area;
}

}  // namespace tarnholt
