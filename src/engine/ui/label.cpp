/*
 * Keeps a text's layout between frames and sets it anew only when the text, the style or the box
 * has changed.
 */
#include "engine/ui/label.h"

namespace tarnholt {

Label::Label(std::string text, const TextStyle& textStyle, Color textColor) : style(textStyle), _text(std::move(text)) {
    color = textColor;
}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _stale = true;
}

const TextLayout& Label::Layout() const {
    const Vec2 box = Object().Size();
    // The style is a public field and the box belongs to the object, so a change to either sets no
    // flag and is found by comparing.
    if (_stale || box != _layoutBox || style != _layoutStyle) {
        _layout = TextLayout(_text, style, box);
        _layoutBox = box;
        _layoutStyle = style;
        _stale = false;
    }
    return _layout;
}

Vec2 Label::PreferredSize(float width) const { return TextLayout(_text, style, {width, 0}).Size(); }

void Label::Draw(Painter& painter, const DrawState& state) {
    Layout().Draw(painter, Object().LocalRect(), state.toScreen, color.Faded(state.alpha));
}

}  // namespace tarnholt
