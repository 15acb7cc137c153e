#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"

namespace tarnholt {
namespace {

constexpr float WHEEL_STEP = 70;
/// Rates per second at which speed is lost, and at which a glide or an overdrawn end closes its distance.
constexpr float FRICTION = 3;
constexpr float GLIDE_RATE = 14;
constexpr float RESTING_SPEED = 5;
constexpr float MOST_OVERDRAW = 90;

}  // namespace

ScrollView& ScrollView::AddTo(GameObject& object, Axis axis) {
    object.clipsChildren = true;
    GameObject& content = object.AddChild("Content");
    axis == Axis::VERTICAL ? content.SpanWidth(1, 0, 0) : content.SpanHeight(0, 0, 0);
    ScrollView& view = object.Add<ScrollView>();
    view._content = &content;
    view._axis = axis;
    return view;
}

float ScrollView::MaxOffset() const {
    const Vec2 hidden = _content->Size() - Object().Size();
    return std::max(0.f, IsVertical() ? hidden.y : hidden.x);
}

void ScrollView::ScrollTo(float offset, bool glide) {
    SceneTree::instance->ArrangeLayouts();
    _velocity = 0;
    _gliding = glide;
    _glideTarget = std::clamp(offset, 0.f, MaxOffset());
    if (!glide) _SetOffset(_glideTarget);
}

void ScrollView::OnPointerDown(const PointerEvent&) { _velocity = 0; }

// A drag across the axis is left to a view further out, when there is one.
bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 way = event.position - event.pressPosition;
    const bool isAcross = std::abs(_Along(way)) < Length(way) / 2;
    if (_dragging || (isAcross && Object().Parent()->GetInParent<ScrollView>())) return false;
    _dragging = true;
    _gliding = false;
    _velocity = 0;
    _pulledOffset = _lastOffset = _offset;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    _pulledOffset += _Along(event.delta);
    const float within = std::clamp(_pulledOffset, 0.f, MaxOffset());
    const float beyond = _pulledOffset - within;
    _SetOffset(within + beyond * MOST_OVERDRAW / (std::abs(beyond) + 2 * MOST_OVERDRAW));
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

bool ScrollView::OnWheel(Vec2 notches) {
    if (MaxOffset() == 0) return false;
    ScrollTo((_gliding ? _glideTarget : _offset) + (notches.x - notches.y) * WHEEL_STEP, true);
    return true;
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = std::min<float>(Time::RealDelta(), Time::LONGEST_FRAME);
    if (seconds <= 0) return;
    if (_dragging) {
        _velocity = Lerp(_velocity, (_offset - std::exchange(_lastOffset, _offset)) / seconds, Clamp01(20 * seconds));
        return;
    }

    const float target = std::clamp(_gliding ? _glideTarget : _offset, 0.f, MaxOffset());
    _velocity *= std::exp(-(target == _offset ? FRICTION : 2 * GLIDE_RATE) * seconds);
    if (std::abs(_velocity) < RESTING_SPEED) _velocity = 0;
    const float distance = (_offset - target) * std::exp(-GLIDE_RATE * seconds);
    const bool arrived = std::abs(distance) < 0.1f;
    _gliding &= !arrived;
    _SetOffset(target + (arrived ? 0 : distance) + _velocity * seconds);
}

void ScrollView::_SetOffset(float offset) {
    _offset = offset;
    IsVertical() ? _content->position.y = offset : _content->position.x = -offset;
}

/// The change of offset that moves the content that way.
float ScrollView::_Along(Vec2 movement) const { return IsVertical() ? movement.y : -movement.x; }

}  // namespace tarnholt
