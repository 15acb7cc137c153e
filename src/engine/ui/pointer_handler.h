#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// A finger or the mouse, as a control sees it. Points are in canvas space, but for `pixel`.
struct PointerEvent {
    Vec2 position{};
    Vec2 pixel{};
    Vec2 pressPosition{};
    /// The movement since the last event.
    Vec2 delta{};
};

/// Makes its object's rectangle take pointers, so that they reach nothing behind it, the battlefield included.
///
/// A press, its release and the click go to every handler of the topmost such object. A drag or a turn of the wheel
/// goes to the first handler, from there upward, that accepts it; a drag taken by an ancestor cancels the click.
class PointerHandler : public Component {
public:
    /// Added on every side of the rectangle, to give a small control a larger target.
    Vec2 padding{};

    Rect HitRect() const { return Object().LocalRect().Grown(padding); }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Returns whether it takes the drag.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Notches, positive towards the right and the top. Returns whether it takes them.
    virtual bool OnWheel(Vec2) { return false; }
};

/// Only covers what is behind it: a panel, or the shade under a window.
class Blocker : public PointerHandler {};

}  // namespace tarnholt
