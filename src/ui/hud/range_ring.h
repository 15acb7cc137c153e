#pragma once

#include "engine/render/renderer.h"

namespace tarnholt {

/// Draws the circle that fills its object's square as it lies on the ground, seen from the side: a flat ring whose far
/// end marks the reach, a dashed line that crawls round, with a glow inside it. It fades towards the player's end,
/// where the reach has no limit. It is geometry rather than a picture because it can be wider than the screen.
class RangeRing : public Renderer {
public:
    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }
};

}  // namespace tarnholt
