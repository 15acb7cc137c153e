#pragma once

#include <vector>

#include "engine/animation/particle_style.h"
#include "engine/render/renderer.h"

namespace tarnholt {

/// Repeats a picture to the left and right without end, drawing only the copies in view. The picture's units are the
/// pixels of a 1280 x 720 screen; it reaches a little past both sides, so that copies overlap instead of leaving a
/// seam. A screen taller than the picture's shape shows more above and below the field than the picture holds: a sky
/// carries its top edge up to the top of the view, and the foreground its bottom edge down to the bottom.
class TileRenderer : public Renderer {
public:
    explicit TileRenderer(const Sprite& tile) : _tile(tile) {}

    bool reachesUp = false;
    bool reachesDown = false;

    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }

private:
    const Sprite& _tile;
};

/// Strews pictures along the ground without end, one in each stretch of a given length, clear of the trenches. Every
/// mission has its own arrangement.
class ScatterRenderer : public Renderer {
public:
    explicit ScatterRenderer(const Json& layer);

    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }

private:
    std::vector<const Sprite*> _sprites;
    float _spacing;
    FloatRange _y;
    FloatRange _size;
};

}  // namespace tarnholt
