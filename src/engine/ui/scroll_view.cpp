#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/scene_tree.h"

namespace tarnholt {
namespace {

constexpr float WHEEL_STEP = 70;
/// Rates per second at which speed is lost, and at which a glide or an overdrawn end closes its distance.
constexpr float FRICTION = 3;
constexpr float GLIDE_RATE = 14;
constexpr float RESTING_SPEED = 5;
constexpr float MOST_OVERDRAW = 90;
/// Offsets closer than this are one resting place.
constexpr float RESTING_DISTANCE = 0.5f;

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

void ScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = 0;
    _unspentWheel = 0;
}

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

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!snapsToItems) return;
    // Where the fling would coast to under friction, moved to the nearest place that cuts no item badly.
    _glideTarget = _SnappedOffset(std::clamp(_offset + _velocity / FRICTION, 0.f, MaxOffset()));
    _gliding = true;
    _velocity = 0;
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (MaxOffset() == 0) return false;
    const float from = _gliding ? _glideTarget : _offset;
    const float move = (notches.x - notches.y) * WHEEL_STEP;
    if (!snapsToItems) {
        ScrollTo(from + move, true);
        return true;
    }
    // A notch moves on to the next resting place at least; the small moves of a touchpad add up until they come
    // nearer to another resting place than to this one, or make half a notch.
    if (move * _unspentWheel < 0) _unspentWheel = 0;
    _unspentWheel += move;
    const bool isNotch = std::abs(_unspentWheel) >= WHEEL_STEP / 2;
    const float onward = isNotch ? (_unspentWheel > 0 ? 1.f : -1.f) : 0.f;
    const float to = _SnappedOffset(std::clamp(from + _unspentWheel, 0.f, MaxOffset()), onward, from);
    if (isNotch || std::abs(to - from) > RESTING_DISTANCE) _unspentWheel = 0;
    if (std::abs(to - from) > RESTING_DISTANCE) ScrollTo(to, true);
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

float ScrollView::_SnappedOffset(float offset, float onward, float from) const {
    const Rect window = Object().WorldRect();
    const int axis = IsVertical();
    const float scale = Object().Size()[axis] > 0 ? window.Size()[axis] / Object().Size()[axis] : 1;
    // How far the content moves in world units per unit of offset.
    const float shift = (IsVertical() ? 1.f : -1.f) * scale;
    if (shift == 0) return offset;
    std::vector<std::pair<float, float>> items;
    for (const auto& child : _content->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = child->WorldRect();
        if (rect.Size()[axis] > 0) items.emplace_back(rect.min[axis], rect.max[axis]);
    }
    if (items.empty()) return offset;
    std::sort(items.begin(), items.end());

    const float lower = window.min[axis];
    const float upper = window.max[axis];
    const float middle = (lower + upper) / 2;
    // The offsets that bring a point of the content, now at `at`, to `to` on the window.
    std::vector<float> candidates{0, MaxOffset()};
    const auto bring = [&](float at, float to) {
        candidates.push_back(std::clamp(_offset + (to - at) / shift, 0.f, MaxOffset()));
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const auto [start, end] = items[i];
        bring(start, lower);
        bring(start, upper);
        bring(end, lower);
        bring(end, upper);
        bring((start + end) / 2, middle);
        if (i + 1 < items.size()) bring((end + items[i + 1].first) / 2, middle);
    }
    const auto cutsNone = [&](float candidate) {
        const float moved = (candidate - _offset) * shift;
        return std::ranges::all_of(items, [&](const auto& item) {
            const float length = item.second - item.first;
            const float seen = std::min(item.second + moved, upper) - std::max(item.first + moved, lower);
            return seen < length * 0.5f || seen > length - 0.5f * scale;
        });
    };
    std::optional<float> best, bestOnward;
    const auto keep = [offset](std::optional<float>& kept, float candidate) {
        if (!kept || std::abs(candidate - offset) < std::abs(*kept - offset)) kept = candidate;
    };
    for (const float candidate : candidates) {
        if (!cutsNone(candidate)) continue;
        keep(best, candidate);
        if (onward != 0 && (candidate - from) * onward > RESTING_DISTANCE) keep(bestOnward, candidate);
    }
    return bestOnward.value_or(best.value_or(offset));
}

/// The change of offset that moves the content that way.
float ScrollView::_Along(Vec2 movement) const { return IsVertical() ? movement.y : -movement.x; }

}  // namespace tarnholt
