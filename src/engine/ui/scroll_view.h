#pragma once

#include "engine/ui/pointer_handler.h"

namespace tarnholt {

/// A clipped window onto a larger content, moved along one axis by dragging, with inertia and elastic ends, and by the
/// wheel. It runs on real time.
class ScrollView : public PointerHandler {
public:
    enum class Axis { HORIZONTAL, VERTICAL };

    /// Turns `object` into the view, with a child "Content" that starts at its left or top and spans it the other way.
    /// Give the content its length, or a layout that fits it.
    static ScrollView& AddTo(GameObject& object, Axis axis);

    GameObject& Content() const { return *_content; }

    /// Canvas units scrolled from the left or the top.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Jumps, or glides, to an offset within the ends.
    void ScrollTo(float offset, bool glide = false);
    bool IsVertical() const { return _axis == Axis::VERTICAL; }
    /// When true, a drag, a fling or the wheel comes to rest where no item of the content is cut while half of it or
    /// more is in view: on whole items, or with the items at both ends showing less than half.
    bool snapsToItems = false;

    void OnPointerDown(const PointerEvent&) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(Vec2 notches) override;

private:
    void OnDisable() override;
    void LateUpdate() override;
    void _SetOffset(float offset);
    float _Along(Vec2 movement) const;
    /// The resting offset nearest to `offset` at which no item is cut while half of it is in view. With `onward` 1 or
    /// -1, one past `from` that way, when there is one.
    float _SnappedOffset(float offset, float onward = 0, float from = 0) const;

    GameObject* _content = nullptr;
    Axis _axis = Axis::VERTICAL;
    float _offset = 0;
    float _velocity = 0;
    float _lastOffset = 0;
    /// Where the finger would have the content if the ends did not resist.
    float _pulledOffset = 0;
    float _glideTarget = 0;
    bool _gliding = false;
    bool _dragging = false;
    /// Of the wheel's moves since the last resting place was chosen, what has not yet carried the content on.
    float _unspentWheel = 0;
};

}  // namespace tarnholt
