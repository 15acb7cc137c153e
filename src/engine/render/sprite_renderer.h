#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace tarnholt {

class Sprite;

/// Draws a sprite with its pivot on the object's origin.
class SpriteRenderer : public Renderer {
public:
    /// Scenery is drawn at 200 units to a unit of the world, figures at twice that.
    static constexpr float SCENERY_UNITS = 200;
    static constexpr float FIGURE_UNITS = 400;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName, float spriteUnits = SCENERY_UNITS);

    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    /// The sprite's units to one local unit.
    float unitsPerWorld = SCENERY_UNITS;
    /// See Paint::glow.
    float glow = 0;

    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }
};

}  // namespace tarnholt
