#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace tarnholt {

/// Shows plain text in its object's rectangle, wrapping and shrinking it as its style allows. On an object without a
/// size, as in the world, the text has no limit and is aligned on the origin.
class Label : public Renderer {
public:
    Label() = default;
    explicit Label(std::string text, const TextStyle& textStyle = {}, Color textColor = WHITE);

    TextStyle style;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;
    /// The room that it takes at full size; a width above 0 wraps it there.
    Vec2 PreferredSize(float width = 0) const;

    void Draw(Painter& painter, const DrawState& state) override;

private:
    std::string _text;
    mutable TextLayout _layout;
    mutable TextStyle _layoutStyle;
    mutable Vec2 _layoutBox{};
    mutable bool _stale = true;
};

}  // namespace tarnholt
