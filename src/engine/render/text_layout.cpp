/*
 * Breaks a text into lines that fit a box, shrinks or cuts it where it does not fit, and draws the
 * result. The constructor does all the measuring and Draw only reads it. Lines and glyph positions
 * are kept for a font of size 1, so they are multiplied by _fontSize wherever real units are
 * needed. Fonts::instance must exist before a text that is not empty is laid out.
 */
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace tarnholt {
namespace {

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();
constexpr float SHRINK_STEP = 0.96f;
/// From the top of a line, which puts the capitals in its middle.
constexpr float BASELINE = 0.855f;
/// Text that was measured to size its box must fit that box.
constexpr float SLACK = 1.001f;
constexpr int LARGEST_GLYPH = 400;
constexpr char32_t ELLIPSIS = U'\u2026';

// Tabs, carriage returns and other control characters become spaces; only the newline survives,
// for _BreakLines to split at.
std::u32string ToPrintable(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) {
        if (code != '\n' && (code < ' ' || (code >= 0x7f && code < 0xa0))) code = ' ';
    }
    return codes;
}

/// A compound may break after its hyphen, but never so that a piece of one or two letters stands alone at either side:
/// "Wi-Fi", "Dépensez-le".
bool IsHyphenBreak(std::u32string_view text, size_t at) {
    // Here `at` is the index after the hyphen. In "well-known" it is 5, with pieces of 4 and 5
    // letters, so the break is allowed; in "Wi-Fi" the first piece has 2, so it is not. The check
    // for at < 2 keeps at - 2 from wrapping.
    constexpr size_t SHORTEST_PIECE = 3;
    if (at < 2 || text[at - 1] != '-') return false;
    const size_t before = text.find_last_of(U" -", at - 2);
    const size_t piece = before == std::u32string_view::npos ? at - 1 : at - 2 - before;
    const size_t after = std::min(text.find_first_of(U" -", at), text.size()) - at;
    return piece >= SHORTEST_PIECE && after >= SHORTEST_PIECE;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : _style(style), _fontSize(style.size) {
    // Written as a negation so that a size that is not a number is turned away too.
    if (text.empty() || !(style.size > 0)) return;
    const std::u32string codes = ToPrintable(text);
    const Vec2 limit{box.x > 0 ? box.x * SLACK : NO_LIMIT, box.y > 0 ? box.y * SLACK : NO_LIMIT};
    // Without a minSize the text never shrinks, and a minSize above the size is ignored.
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    const auto widest = [this] {
        return std::max_element(_lines.begin(), _lines.end(), [](auto& a, auto& b) { return a.width < b.width; })
            ->width;
    };

    // Each round is 4 percent smaller and the last is exactly the smallest size: from 20 down to
    // 19 it tries 20, 19.2 and 19.
    for (;; _fontSize = std::max(smallest, _fontSize * SHRINK_STEP)) {
        const Vec2 room = limit / _fontSize;
        const bool wordsWhole = _BreakLines(codes, style.wrap ? room.x : NO_LIMIT);
        const bool fits = widest() <= room.x && _Height(_lines.size()) <= room.y;
        _split = !wordsWhole;
        if (fits && wordsWhole) break;
        // While a smaller size is left, a split word counts as a failure just like an overflow. At
        // the smallest size split words are accepted, and only an overflow leads to a cut.
        if (_fontSize > smallest) continue;
        if (!fits) _Cut(room);
        break;
    }
    _extent = Vec2{widest(), _Height(_lines.size())} * _fontSize;
}

Vec2 TextLayout::LastLineEnd() const {
    // The y is how far the top of the last line lies below the top of the text: for three lines at
    // a line height of 1.2, 2.4 font sizes.
    return _lines.empty() ? Vec2{} : Vec2{_lines.back().width, _Height(_lines.size()) - 1} * _fontSize;
}

Rect TextLayout::Bounds(const Rect& box) const {
    return Rect::FromSize(box.At(_style.alignment) - _extent * _style.alignment, _extent);
}

void TextLayout::Draw(Painter& painter, const Rect& box, const Affine& toScreen, Color color) const {
    const Rect bounds = Bounds(box);
    // Glyphs are quick to rasterise, and not worth a rehearsal.
    if (_lines.empty() || color.a <= 0 || painter.IsRehearsing()) return;
    // Letters and outlines can reach beyond the measured extent, so the test allows one font size
    // more on each side.
    if (!painter.IsVisible(toScreen.Apply(bounds.Grown(Vec2(_fontSize))))) return;

    const float scale = toScreen.Scale().y;
    const float rasterScale = painter.RasterScale(scale);
    // At least one pixel, because unitsPerPixel divides by it.
    const int pixelSize = std::clamp(ToInt(std::round(_fontSize * rasterScale)), 1, LARGEST_GLYPH);
    // Upright text at its natural size is copied pixel for pixel.
    const bool crisp =
        toScreen.x.y == 0 && std::abs(toScreen.x.x - rasterScale) < 0.001f && toScreen.y.y == -toScreen.x.x;
    // Makes up for the rounding of pixelSize: a font of 10.4 rasterised at 10 pixels is stretched
    // by 1.04.
    const float unitsPerPixel = _fontSize / static_cast<float>(pixelSize);
    Affine glyphToScreen = crisp ? Affine{} : toScreen * Affine::Scaling({unitsPerPixel, -unitsPerPixel});

    // A text is drawn whole or not at all: one with letters still missing would read as another ("2 2" for "20/20").
    thread_local std::vector<const GlyphRegion*> plain, outlined;
    // Stops at the first picture that is missing. The pictures are stored in the order of lines
    // and glyphs, which drawGlyphs relies on when it walks them again.
    const auto gather = [&](int outline, std::vector<const GlyphRegion*>& pictures) {
        pictures.clear();
        for (const Line& line : _lines) {
            for (const Glyph& glyph : line.glyphs) {
                const GlyphRegion* picture = painter.Glyph(_style.face, glyph.code, pixelSize, outline);
                if (!picture) return false;
                pictures.push_back(picture);
            }
        }
        return true;
    };
    const auto drawGlyphs = [&](const std::vector<const GlyphRegion*>& pictures, Color paint) {
        // Here y runs up, so the text starts at max.y and each line lowers the baseline. At size
        // 20 the first one is 17.1 below the top.
        float baseline = bounds.max.y - BASELINE * _fontSize;
        auto picture = pictures.begin();
        for (const Line& line : _lines) {
            // A line of 60 in an extent of 100 starts 20 in when the alignment is 0.5.
            const float left = bounds.min.x + (_extent.x - line.width * _fontSize) * _style.alignment.x;
            for (const Glyph& glyph : line.glyphs) {
                // The step to the next picture comes before the test for an empty one, such as a
                // space, or every later letter would get the wrong picture.
                const GlyphRegion& region = **picture++;
                if (region.box.IsEmpty()) continue;
                const Vec2 pen = toScreen.Apply(Vec2{left + glyph.x * _fontSize, baseline});
                glyphToScreen.origin = crisp ? Vec2{std::round(pen.x), std::round(pen.y)} : pen;
                painter.DrawRegion(region.region, region.box, glyphToScreen, {paint});
            }
            baseline -= _style.lineHeight * _fontSize;
        }
    };
    const int outline =
        _style.outline > 0 ? std::max(1, ToInt(std::round(_style.outline * static_cast<float>(pixelSize)))) : 0;
    // The plain letters are asked for first, so that a text without them costs no outlines.
    if (!gather(0, plain) || (outline > 0 && !gather(outline, outlined))) return;
    // Outlines go first, so that no letter is covered by its neighbour's. They fade by the square
    // of the alpha: at 0.5 the outline is down to 0.25.
    if (outline > 0) drawGlyphs(outlined, _style.outlineColor.Faded(color.a * color.a));
    drawGlyphs(plain, color);
}

TextLayout::Line TextLayout::_SetLine(std::u32string_view text) const {
    Fonts& fonts = *Fonts::instance;
    Line line;
    for (const char32_t code : text) {
        if (!line.glyphs.empty()) {
            // Kerning and letter spacing go between two letters, so none is added after the last.
            line.width += fonts.Kerning(_style.face, line.glyphs.back().code, code) + _style.letterSpacing;
        }
        line.glyphs.push_back({code, line.width});
        line.width += fonts.Advance(_style.face, code);
    }
    return line;
}

// Returns false when a word had to be split.
bool TextLayout::_BreakLines(std::u32string_view text, float width) {
    _lines.clear();
    bool wordsWhole = true;
    // Running up to and including the end gives "a\n" a second, empty line and an empty paragraph
    // a line of its own, so _lines is never empty afterwards.
    for (size_t start = 0; start <= text.size();) {
        const std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        const Line whole = _SetLine(paragraph);
        const auto edge = [&](size_t i) { return i < paragraph.size() ? whole.glyphs[i].x : whole.width; };

        size_t first = 0;
        while (whole.width - edge(first) > width && first + 1 < paragraph.size()) {
            // Takes at least one letter, so the loop moves on even when the width is less than a
            // letter. With letters 1 wide and a width of 4, "aa bbb" reaches end 4, goes back to
            // the space at 2, and gives "aa" and "bbb".
            size_t end = first + 1;
            while (end + 1 < paragraph.size() && edge(end + 1) - edge(first) <= width) ++end;
            size_t gap = end;
            while (gap > first && paragraph[gap] != ' ' && !IsHyphenBreak(paragraph, gap)) --gap;
            wordsWhole &= gap > first;
            if (gap > first) end = gap;
            // Laid out afresh, so that its positions start at 0.
            _lines.push_back(_SetLine(paragraph.substr(first, end - first)));
            // The space at a break belongs to neither line; a hyphen stays at the end of the upper
            // one.
            first = paragraph[end] == ' ' ? end + 1 : end;
        }
        _lines.push_back(first == 0 ? whole : _SetLine(paragraph.substr(first)));
    }
    return wordsWhole;
}

void TextLayout::_Cut(Vec2 room) {
    const size_t lineCount = _lines.size();
    while (_lines.size() > 1 && _Height(_lines.size()) > room.y) _lines.pop_back();

    const float mark = Fonts::instance->Advance(_style.face, ELLIPSIS);
    for (Line& line : _lines) {
        // When lines were dropped, the last one kept gets the mark even if it fits, to show that
        // the text goes on.
        const bool goesOn = &line == &_lines.back() && _lines.size() < lineCount;
        if (line.width <= room.x && !goesOn) continue;
        // The width falls back to where the removed letter began, which is where the mark then
        // goes. If even the mark is too wide, it stands alone.
        for (; !line.glyphs.empty() && line.width + mark > room.x; line.glyphs.pop_back())
            line.width = line.glyphs.back().x;
        line.glyphs.push_back({ELLIPSIS, line.width});
        line.width += mark;
        _cut = true;
    }
}

// The count must be at least 1, since the subtraction is unsigned. Three lines at a line height of
// 1.2 give 1 + 2 * 1.2 = 3.4.
float TextLayout::_Height(size_t lineCount) const { return 1 + static_cast<float>(lineCount - 1) * _style.lineHeight; }

}  // namespace tarnholt
