#pragma once

#include "engine/scene/game_object.h"

namespace tarnholt::Theme {

/// A place in a parent's rectangle, in canvas units. Distances run inward from the edges that a spot is named after;
/// along a centred axis they run to the right and upward.
struct Spot {
    Vec2 anchorMin{};
    Vec2 anchorMax{};
    Vec2 offset{};
    Vec2 size{};

    GameObject& ApplyTo(GameObject& object) const;
};

Spot TopLeft(float x, float y, float width, float height);
Spot Top(float x, float y, float width, float height);
Spot TopRight(float x, float y, float width, float height);
Spot Left(float x, float y, float width, float height);
Spot Center(float x, float y, float width, float height);
Spot Right(float x, float y, float width, float height);
Spot BottomLeft(float x, float y, float width, float height);
Spot Bottom(float x, float y, float width, float height);
Spot BottomRight(float x, float y, float width, float height);
/// For a child of a row, a column or a grid.
inline Spot Sized(float width, float height) { return Center(0, 0, width, height); }

// These stretch with the parent.
Spot Fill(float left, float top, float right, float bottom);
inline Spot Fill(float inset = 0) { return Fill(inset, inset, inset, inset); }
Spot TopBand(float y, float height, float left = 0, float right = 0);
Spot MiddleBand(float y, float height, float left = 0, float right = 0);
Spot BottomBand(float y, float height, float left = 0, float right = 0);
Spot LeftBand(float x, float width, float top = 0, float bottom = 0);
Spot RightBand(float x, float width, float top = 0, float bottom = 0);
/// The part of the parent between two corners, given as shares from its lower left, less the insets.
Spot Share(Vec2 from, Vec2 to, Insets insets = {});

}  // namespace tarnholt::Theme
