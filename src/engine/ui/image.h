#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace tarnholt {

class Sprite;

/// Shows a sprite in its object's rectangle. It does not take pointers; a PointerHandler does.
class Image : public Renderer {
public:
    enum class Mode {
        /// As large as fits, in proportion, centred.
        FIT,
        /// Covers the rectangle, in proportion, cut around `focus`.
        COVER,
        STRETCH,
        /// A nine-slice: the corners keep their size.
        SLICED,
        /// A plain rectangle of `color`; needs no sprite.
        SOLID,
    };
    /// Which part shows as `fillAmount` rises from 0 to 1. RADIAL runs clockwise from the top.
    enum class Fill { FROM_LEFT, RADIAL };

    Image() = default;
    /// A missing sprite is a ContentError.
    explicit Image(std::string_view spriteName, Mode imageMode = Mode::FIT);
    explicit Image(Color solid);

    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    Mode mode = Mode::FIT;
    /// The side of a nine-slice's corners in the sprite's units, and the scale that they are drawn at. Corners shrink
    /// when the rectangle is too small for them.
    float border = 15;
    float borderScale = 1;
    Vec2 focus = Anchor::CENTER;
    /// The part of the sprite to show, in shares from its lower left; not for nine-slices.
    Rect uvRect = UNIT_RECT;
    Fill fill = Fill::FROM_LEFT;
    float fillAmount = 1;
    bool grey = false;
    /// See Paint::glow.
    float glow = 0;

    void SetSprite(std::string_view spriteName);
    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }
};

}  // namespace tarnholt
