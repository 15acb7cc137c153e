#pragma once

#include "engine/ui/pointer_handler.h"

namespace tarnholt {

/// A control that is clicked by a press and a release inside it. It has no look of its own.
class Button : public PointerHandler {
public:
    /// When false the button still covers what is behind it, but does not react.
    bool interactable = true;

    Signal<> onClick;
    /// True at the press and false at the release, for the pressed look.
    Signal<bool> onPressedChanged;

    void OnPointerDown(const PointerEvent&) override { _SetPressed(interactable); }
    void OnPointerUp(const PointerEvent&) override { _SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) onClick.Raise();
    }

private:
    void OnDisable() override { _SetPressed(false); }

    void _SetPressed(bool pressed) {
        if (std::exchange(_pressed, pressed) != pressed) onPressedChanged.Raise(pressed);
    }

    bool _pressed = false;
};

}  // namespace tarnholt
