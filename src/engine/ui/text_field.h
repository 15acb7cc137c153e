#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

namespace tarnholt {

class Label;

/// A box of editable text. A click gives it the keyboard; Enter (in a single line), Escape or a press elsewhere takes
/// it away. Text longer than the box scrolls, so that the caret stays in view.
class TextField : public PointerHandler {
public:
    /// `text` shows the text and gives it its style; it stands on a child of the field. `placeholder`, if any, shows
    /// while the field is empty.
    explicit TextField(Label& text, Label* placeholder = nullptr) : _label(&text), _placeholder(placeholder) {}

    bool multiline = false;
    /// In characters; 0 for no limit.
    size_t characterLimit = 0;

    std::string Text() const;
    void SetText(const std::string& text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent&) override { Focus(); }

private:
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }
    void Update() override;
    void _Insert(std::u32string_view typed);
    void _Show();

    Label* _label;
    Label* _placeholder;
    GameObject* _caretMark = nullptr;
    std::u32string _text;
    size_t _caret = 0;
    double _lastEdit = 0;
    bool _focused = false;
};

}  // namespace tarnholt
