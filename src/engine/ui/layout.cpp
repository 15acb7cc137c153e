/*
 * Arranges in two passes: children are measured first, then MakeRoom resizes the object where that
 * is asked for, and only then is the content aligned in the room inside the padding. LabelFit
 * places nothing; it sizes its own object to a measured text.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/label.h"

namespace tarnholt {
namespace {

std::vector<GameObject*> ArrangedChildren(const GameObject& parent) {
    std::vector<GameObject*> children;
    for (const auto& child : parent.Children()) {
        if (child->IsActiveSelf() && !child->ignoresLayout) children.push_back(child.get());
    }
    return children;
}

// Where the anchors lie apart, the stored size is relative to their span, so the missing
// difference is added: stored -20, actual 80 and wanted 100 give -20 + 100 - 80 = 0. Where they
// coincide, the wanted size is stored as it is.
void FitTo(GameObject& object, Vec2 size, bool fitWidth, bool fitHeight) {
    const Vec2 fitted = object.size + size - object.Size();
    if (fitWidth) object.size.x = object.anchorMin.x == object.anchorMax.x ? size.x : fitted.x;
    if (fitHeight) object.size.y = object.anchorMin.y == object.anchorMax.y ? size.y : fitted.y;
}

/// Sizes the object where that is asked for, and returns the room inside its padding.
Rect MakeRoom(GameObject& object, Vec2 content, const Insets& padding, bool fitWidth, bool fitHeight) {
    const Vec2 before{padding.left, padding.bottom}, after{padding.right, padding.top};
    FitTo(object, content + before + after, fitWidth, fitHeight);
    const Rect rect = object.LocalRect();
    return {rect.min + before, rect.max - after};
}

/// Moves a child so that its rectangle starts at that point of its parent, whatever its anchors and its pivot.
void MoveCornerTo(GameObject& child, Vec2 corner) {
    // With the position at zero, the origin shows what anchors and pivot alone contribute, and the
    // second move takes that off.
    child.MoveTo({});
    child.MoveTo(corner - child.LocalRect().min - child.LocalToParent().origin);
}

}  // namespace

void StackLayout::Arrange() {
    const std::vector<GameObject*> children = ArrangedChildren(Object());
    const int along = axis == Axis::ROW ? 0 : 1;
    const int across = 1 - along;
    Vec2 content{};
    for (const GameObject* child : children) {
        content[along] += child->Size()[along] + (child == children.front() ? 0 : spacing);
        content[across] = std::max(content[across], child->Size()[across]);
    }

    const Rect room = MakeRoom(Object(), content, padding, fitWidth, fitHeight);
    // The same share of the room and of the content is brought together: a room from 0 to 200,
    // content 120 long and alignment 0.5 start the line at 100 - 60 = 40.
    const Rect line = Rect::FromSize(room.At(alignment) - content * alignment, content);
    float used = 0;
    for (GameObject* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = room.At(alignment) - size * alignment;
        // Since y points up, a column is filled from the top of the line downward.
        corner[along] = axis == Axis::ROW ? line.min.x + used : line.max.y - used - size.y;
        MoveCornerTo(*child, corner);
        used += size[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<GameObject*> children = ArrangedChildren(Object());
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    // A row of n cells has n - 1 gaps, so one more gap is added before dividing: width 320, cells
    // of 100 and gaps of 10 give 330 / 110 = 3 columns.
    const int fitting = ToInt((Object().Size().x - padding.left - padding.right + spacing.x) / pitch.x + 0.001f);
    // At least 1, even without children, because the row count is divided by it.
    const int across = std::max(1, std::min(columns > 0 ? columns : fitting, count));
    // The integer division rounds the rows up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const Vec2 content = count > 0 ? Vec2(across, (count + across - 1) / across) * pitch - spacing : Vec2{};

    const Rect room = MakeRoom(Object(), content, padding, fitWidth, fitHeight);
    const Vec2 first = room.At(alignment) - content * alignment + Vec2{0, content.y - cellSize.y};
    for (int i = 0; i < count; ++i) {
        FitTo(*children[i], cellSize, true, true);
        MoveCornerTo(*children[i], first + Vec2(i % across, -(i / across)) * pitch);
    }
}

void LabelFit::Arrange() {
    const float width = fitWidth ? maxWidth : label->Object().Size().x;
    // Measuring sets the whole text, so it is repeated only after a change; the resizing below
    // still happens on each pass.
    if (label->Text() != _measuredText || label->style != _measuredStyle || width != _measuredWidth) {
        _measuredText = label->Text();
        _measuredStyle = label->style;
        _measuredWidth = width;
        _textSize = label->PreferredSize(width);
    }
    FitTo(Object(), _textSize + margin * 2.f, fitWidth, fitHeight);
}

}  // namespace tarnholt
