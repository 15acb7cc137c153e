#pragma once

#include "engine/render/text_layout.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Lines up its object's active children, which keep their own sizes, in a row or a column. Layouts act at the end of
/// each frame, and on SceneTree::ArrangeLayouts.
class StackLayout : public Component {
public:
    enum class Axis { ROW, COLUMN };

    explicit StackLayout(Axis stackAxis = Axis::ROW, float gap = 0) : axis(stackAxis), spacing(gap) {}

    Axis axis;
    float spacing;
    Insets padding;
    /// Where the line sits in the rectangle, and each child across it.
    Vec2 alignment = Anchor::CENTER;
    /// Sizes the object to its children, as the content of a scroll view needs.
    bool fitWidth = false;
    bool fitHeight = false;

private:
    void Arrange() override;
};

/// Sets its object's active children in equal cells, left to right and then downward, and gives them the cell's size.
class GridLayout : public Component {
public:
    GridLayout(Vec2 cell, Vec2 gap, int columnCount = 0) : cellSize(cell), spacing(gap), columns(columnCount) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0 takes as many as the width holds.
    int columns;
    Insets padding;
    Vec2 alignment = Anchor::CENTER;
    bool fitWidth = false;
    bool fitHeight = false;

private:
    void Arrange() override;
};

class Label;

/// Sizes its object to a label on it or below it, plus a margin: a speech bubble, or a label within a row.
class LabelFit : public Component {
public:
    explicit LabelFit(Label& fitted, Vec2 around = {}, float widest = 0)
        : label(&fitted), margin(around), maxWidth(widest) {}

    Label* label;
    /// On each side.
    Vec2 margin;
    /// The text's own width, beyond which it wraps or shrinks; 0 for no limit.
    float maxWidth;
    bool fitWidth = true;
    bool fitHeight = true;

private:
    void Arrange() override;

    std::string _measuredText;
    TextStyle _measuredStyle;
    float _measuredWidth = -1;
    Vec2 _textSize{};
};

}  // namespace tarnholt
