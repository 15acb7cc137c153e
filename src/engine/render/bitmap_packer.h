#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace tarnholt {

struct PackedBitmaps {
    Bitmap picture;
    /// Where each bitmap lies, in pixels from the top left.
    std::vector<Rect> places;
    /// Below 1 when they had to shrink to fit.
    float scale = 1;
};

/// The smallest rectangle that holds every pixel that is not fully transparent; empty when there is none.
Rect OpaqueBounds(const Bitmap& bitmap);

/// Lays bitmaps out in one small picture, `padding` pixels apart, with no side longer than `maxSide`.
PackedBitmaps PackBitmaps(const std::vector<const Bitmap*>& bitmaps, int padding, int maxSide);

}  // namespace tarnholt
