#pragma once

#include "engine/render/text_layout.h"
#include "engine/scene/game_object.h"

namespace tarnholt::Theme {

namespace Palette {
constexpr Color INK = Color::Hex(0x2a1a14);
constexpr Color CREAM = Color::Hex(0xfff4d8);
/// Running text on paper.
constexpr Color SEPIA = Color::Hex(0x5a4430);
constexpr Color RULE = Color::Hex(0xb89a62);
constexpr Color BRASS = Color::Hex(0xf0be52);
constexpr Color GREEN = Color::Hex(0x86c446);
constexpr Color DARK_GREEN = Color::Hex(0x3f7a22);
constexpr Color OLIVE = Color::Hex(0x585d35);
constexpr Color RED = Color::Hex(0xd8452f);
constexpr Color BLUE = Color::Hex(0x62b8e6);
constexpr Color CHARCOAL = Color::Hex(0x2e2a28);
/// A price that cannot be paid.
constexpr Color SHORTAGE = Color::Hex(0xff7a66);
/// Multiplies what is locked or disabled.
constexpr Color DIMMED{0.6f, 0.6f, 0.6f, 1};
constexpr Color SHADE = Color::Hex(0x120d0b, 0.72f);
}  // namespace Palette

/// The least side of anything that is tapped.
constexpr float TOUCH_TARGET = 40;
/// The chrome's bar along the top of the screen.
constexpr float TOP_BAR_HEIGHT = 56;
/// Between panels, and from the edge of the screen.
constexpr float MARGIN = 8;

/// A style of text with its colour. All of them shrink to fit. Vary one by chaining: `LABEL.Sized(13).Left()`.
struct Lettering {
    TextStyle style;
    Color color;

    Lettering Sized(float size) const;
    Lettering Tinted(Color tint) const { return {style, tint}; }
    Lettering Wrapped() const;
    Lettering Aligned(Vec2 anchor) const;
    Lettering Left() const { return Aligned(Anchor::LEFT); }
    Lettering Right() const { return Aligned(Anchor::RIGHT); }
};

// Cream with an outline, for steel, canvas and pictures.
constexpr Lettering TITLE{{.face = Typeface::TITLE, .size = 28, .outline = 0.1f}, Palette::CREAM};
constexpr Lettering HEADING{{.face = Typeface::TITLE, .size = 20, .outline = 0.1f}, Palette::CREAM};
constexpr Lettering NUMBER{{.size = 17, .outline = 0.1f}, Palette::CREAM};
constexpr Lettering LABEL{{.size = 15, .outline = 0.1f}, Palette::CREAM};
// Plain ink, for paper and brass.
constexpr Lettering INK_TITLE{{.face = Typeface::TITLE, .size = 24}, Palette::INK};
constexpr Lettering INK_LABEL{{.size = 15}, Palette::INK};
constexpr Lettering INK_BODY{{.size = 16, .wrap = true}, Palette::SEPIA};

}  // namespace tarnholt::Theme
