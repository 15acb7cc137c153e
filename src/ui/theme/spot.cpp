/*
 * Turns edge distances into the anchors, offset and size that place an object in its parent. The
 * named helpers go through Pinned for fixed sizes, Across and Upright for bands, and Share for
 * areas stretched both ways; ApplyTo then writes the result to an object. Y grows upwards, with
 * anchor 0 at the bottom.
 */
#include "ui/theme/spot.h"

namespace tarnholt::Theme {
namespace {

// Distances count inwards from an edge, so the sign flips at anchor 1: TopRight(10, 10, ...) gives
// the offset (-10, -10). Centred axes keep their sign.
Spot Pinned(Vec2 anchor, Vec2 inward, Vec2 size) {
    return {anchor, anchor, {anchor.x == 1 ? -inward.x : inward.x, anchor.y == 1 ? -inward.y : inward.y}, size};
}

Spot Across(float anchorY, float y, float height, float left, float right) {
    // On a stretched axis size is added to the parent's: left 4 and right 10 give -14 and an
    // offset of -3, so in a width of 100 the band runs from 4 to 90.
    return {{0, anchorY}, {1, anchorY}, {(left - right) / 2, y}, {-left - right, height}};
}

Spot Upright(float anchorX, float x, float width, float top, float bottom) {
    return {{anchorX, 0}, {anchorX, 1}, {x, (bottom - top) / 2}, {width, -top - bottom}};
}

}  // namespace

GameObject& Spot::ApplyTo(GameObject& object) const {
    object.Place(anchorMin, offset, size).anchorMax = anchorMax;
    for (const int axis : {0, 1}) {
        // Offsets on stretched axes are measured to the middle, so the pivot must be central
        // there, whatever Place has set.
        if (anchorMin[axis] != anchorMax[axis]) object.pivot[axis] = 0.5f;
    }
    return object;
}

Spot TopLeft(float x, float y, float width, float height) { return Pinned(Anchor::TOP_LEFT, {x, y}, {width, height}); }
Spot Top(float x, float y, float width, float height) { return Pinned(Anchor::TOP, {x, y}, {width, height}); }
Spot TopRight(float x, float y, float width, float height) {
    return Pinned(Anchor::TOP_RIGHT, {x, y}, {width, height});
}
Spot Left(float x, float y, float width, float height) { return Pinned(Anchor::LEFT, {x, y}, {width, height}); }
Spot Center(float x, float y, float width, float height) { return Pinned(Anchor::CENTER, {x, y}, {width, height}); }
Spot Right(float x, float y, float width, float height) { return Pinned(Anchor::RIGHT, {x, y}, {width, height}); }
Spot BottomLeft(float x, float y, float width, float height) {
    return Pinned(Anchor::BOTTOM_LEFT, {x, y}, {width, height});
}
Spot Bottom(float x, float y, float width, float height) { return Pinned(Anchor::BOTTOM, {x, y}, {width, height}); }
Spot BottomRight(float x, float y, float width, float height) {
    return Pinned(Anchor::BOTTOM_RIGHT, {x, y}, {width, height});
}

Spot Fill(float left, float top, float right, float bottom) {
    return Share({0, 0}, {1, 1}, {left, top, right, bottom});
}
// Negating y makes a positive value move the band down from the top edge; RightBand does the same
// with x.
Spot TopBand(float y, float height, float left, float right) { return Across(1, -y, height, left, right); }
Spot MiddleBand(float y, float height, float left, float right) { return Across(0.5f, y, height, left, right); }
Spot BottomBand(float y, float height, float left, float right) { return Across(0, y, height, left, right); }
Spot LeftBand(float x, float width, float top, float bottom) { return Upright(0, x, width, top, bottom); }
Spot RightBand(float x, float width, float top, float bottom) { return Upright(1, -x, width, top, bottom); }

Spot Share(Vec2 from, Vec2 to, Insets insets) {
    // Bottom and left come first because they lie at the low ends of the axes. Negative insets
    // make the area larger than its share.
    const Vec2 before{insets.left, insets.bottom}, after{insets.right, insets.top};
    return {from, to, (before - after) / 2.f, -before - after};
}

}  // namespace tarnholt::Theme
