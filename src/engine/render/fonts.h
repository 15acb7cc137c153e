#pragma once

#include <array>
#include <memory>

#include "engine/base/handle.h"
#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"

namespace tarnholt {

/// One character at one size, in white.
struct GlyphPicture {
    Bitmap bitmap;
    /// Of its top left from the pen on the baseline, in pixels, y down.
    Vec2 offset{};
};

/// The typefaces, each opened on first use. Measures are shares of the font size.
class Fonts : public Tracked {
public:
    static inline Handle<Fonts> instance;

    Fonts();
    ~Fonts() override;

    float Advance(Typeface typeface, char32_t code);
    float Kerning(Typeface typeface, char32_t left, char32_t right);
    /// With an outline, the shape that lies under the plain glyph and that many pixels around it.
    GlyphPicture Rasterise(Typeface typeface, char32_t code, int pixelSize, int outline);

private:
    struct Face;
    Face& _Open(Typeface typeface);

    std::array<std::unique_ptr<Face>, 4> _faces;
};

}  // namespace tarnholt
