/*
 * Edits a text held as UTF-32, so that the caret is a plain index from 0 to the text's length, and
 * converts it to UTF-8 for the label and for callers. Focus registers the field with Input, after
 * which Update applies the typed events of each frame. Changes to text, caret or focus end in
 * _Show, which picks the visible slice and places the caret mark.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

constexpr double BLINK_PERIOD = 1;
constexpr float CARET_WIDTH = 1.5f;
/// More than any box can show, which bounds the work on a very long text.
constexpr size_t MOST_SHOWN = 2000;

}  // namespace

std::string TextField::Text() const { return EncodeUtf8(_text); }

void TextField::SetText(const std::string& text) {
    _text = DecodeUtf8(text);
    _caret = _text.size();
    _Show();
}

void TextField::Focus() {
    _focused = true;
    _caret = _text.size();
    Input::instance->SetTextEditor(this);
    _Show();
}

void TextField::Unfocus() {
    // A field without focus must stop here: OnDisable and presses elsewhere call this too, and
    // going on would clear an editor that another field has set.
    if (!std::exchange(_focused, false)) return;
    Input::instance->SetTextEditor(nullptr);
    _Show();
}

void TextField::OnCreate() {
    _label->style.minSize = 0;
    _label->style.wrap = multiline;
    _label->style.alignment = multiline ? Anchor::TOP_LEFT : Anchor::LEFT;
    _caretMark = &_label->Object().AddChild("Caret", false);
    _caretMark->Add<Image>(_label->color);
    EventSystem::instance->OnPressed.Connect(this, [this](const GameObject* hit) {
        if (hit != &Object()) Unfocus();
    });
    _Show();
}

void TextField::Update() {
    if (!_focused) return;
    // The period counts from the last edit, so the caret stays visible for the first half second
    // after a key and blinks from then on.
    _caretMark->SetActive(std::fmod(Time::RealNow() - _lastEdit, BLINK_PERIOD) < BLINK_PERIOD / 2);
    if (Input::instance->Typing().empty()) return;

    bool finished = false;
    for (const InputEvent& event : Input::instance->Typing()) {
        if (event.type == InputEvent::Type::TEXT) {
            _Insert(DecodeUtf8(event.text));
            continue;
        }
        switch (event.key) {
            case Key::PASTE: _Insert(DecodeUtf8(Platform::instance->GetClipboard())); break;
            // A line break goes through _Insert like typed text, so the character limit counts it
            // as well.
            case Key::ENTER: multiline ? _Insert(U"\n") : void(finished = true); break;
            case Key::BACK: finished = true; break;
            case Key::BACKSPACE: _caret > 0 ? void(_text.erase(--_caret, 1)) : void(); break;
            // At the end of the text this erases nothing, as erase accepts an index equal to the
            // length and throws only beyond it.
            case Key::DELETE: _text.erase(_caret, 1); break;
            case Key::LEFT: _caret -= _caret > 0; break;
            case Key::RIGHT: _caret += _caret < _text.size(); break;
            case Key::HOME: _caret = 0; break;
            case Key::END: _caret = _text.size(); break;
            default: break;
        }
    }
    _Show();
    // Focus is given up only after the loop, so events that follow Enter in the same frame are
    // still applied.
    if (finished) Unfocus();
}

void TextField::_Insert(std::u32string_view typed) {
    // The inner min keeps the unsigned subtraction from wrapping. With a limit of 10, a text of 8
    // takes 2 more characters, and a text of 12 that was set from code takes none.
    if (characterLimit > 0) typed = typed.substr(0, characterLimit - std::min(characterLimit, _text.size()));
    _text.insert(_caret, typed);
    // A pasted text can bring line breaks.
    if (!multiline)
        std::ranges::replace_if(
            _text, [](char32_t code) { return code == U'\n' || code == U'\r'; }, U' ');
    // This counts what was left after the cut; the replacement above is one for one and moves no
    // index.
    _caret += typed.size();
}

// While it is edited, the text is shown from the first character that leaves the caret inside the box.
void TextField::_Show() {
    _lastEdit = Time::RealNow();
    if (_placeholder) _placeholder->Object().SetActive(_text.empty() && !_focused);
    const Vec2 box = _label->Object().Size();
    const auto slice = [this](size_t first, size_t end) {
        std::u32string part = _text.substr(first, end - first);
        if (!multiline) std::replace(part.begin(), part.end(), U'\n', U' ');
        return EncodeUtf8(part);
    };
    const auto upToCaret = [&](size_t first) { return TextLayout(slice(first, _caret), _label->style, box); };

    size_t first = 0;
    if (_focused) {
        first = _caret - std::min(_caret, MOST_SHOWN);
        // A binary search for the earliest start whose text up to the caret is not cut. With the
        // caret at 8 and texts fitting from 5 on, it tries 4 (cut), 6 and 5 (both fit) and stops
        // at 5. It relies on a later start fitting whenever an earlier one does.
        for (size_t fitting = _caret; first < fitting;) {
            const size_t middle = (first + fitting) / 2;
            upToCaret(middle).IsCut() ? first = middle + 1 : fitting = middle;
        }
    }
    _label->SetText(slice(first, first + MOST_SHOWN));
    // SetText may come before OnCreate has made the mark.
    if (!_caretMark) return;

    _caretMark->SetActive(_focused);
    if (!_focused) return;
    const Vec2 end = upToCaret(first).LastLineEnd();
    _caretMark->Place(_label->style.alignment, {end.x, -end.y}, {CARET_WIDTH, _label->style.size});
}

}  // namespace tarnholt
