#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tarnholt {

class Painter;

/// The slab face of titles and main buttons, and the condensed one of everything else. Both are bold unless
/// they say otherwise.
enum class Typeface { BODY, TITLE, BODY_REGULAR, TITLE_REGULAR };

struct TextStyle {
    Typeface face = Typeface::BODY;
    /// In the units of the box: canvas units, or world units for text in the world.
    float size = 15;
    /// Text that does not fit its box shrinks as far as this, and is then cut with an ellipsis. 0 never shrinks.
    float minSize = 12;
    /// A point of the box, as in Anchor.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = false;
    /// These three are shares of the size.
    float outline = 0;
    float letterSpacing = 0;
    float lineHeight = 1.15f;
    Color outlineColor = Color::Hex(0x17110e);

    bool operator==(const TextStyle&) const = default;
};

/// Plain text set in a box. It is the same at every pixel density; only drawing it needs a device.
class TextLayout {
public:
    TextLayout() = default;
    /// A box side of 0 has no limit.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The room that the text takes.
    Vec2 Size() const { return _extent; }
    float FontSize() const { return _fontSize; }
    /// Some of the text did not fit even at its smallest size.
    bool IsCut() const { return _cut; }
    /// A word did not fit its line even at the smallest size, and goes on in the next.
    bool IsSplit() const { return _split; }

    /// The right end of the last line's top, from the top left of the first, y down.
    Vec2 LastLineEnd() const;

    /// Where the text lies when it is aligned in `box` (y up).
    Rect Bounds(const Rect& box) const;
    void Draw(Painter& painter, const Rect& box, const Affine& toScreen, Color color) const;

private:
    struct Glyph {
        char32_t code;
        /// From the start of its line, in shares of the font size.
        float x;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    Line _SetLine(std::u32string_view text) const;
    bool _BreakLines(std::u32string_view text, float width);
    void _Cut(Vec2 room);
    float _Height(size_t lineCount) const;

    TextStyle _style;
    std::vector<Line> _lines;
    Vec2 _extent{};
    float _fontSize = 0;
    bool _cut = false;
    bool _split = false;
};

}  // namespace tarnholt
