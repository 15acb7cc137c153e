#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tarnholt {

/// Keeps a row of the campaign map as high as its list has room for, on a screen of any shape.
class MapRowFit : public Component {
public:
    /// With a count, that many rows share the width of the view.
    explicit MapRowFit(int rowsInView = 0) : _rowsInView(static_cast<float>(rowsInView)) {}

private:
    void Arrange() override {
        const GameObject& list = *Object().Parent();
        const StackLayout& layout = *list.Get<StackLayout>();
        const Vec2 view = list.GetInParent<ScrollView>()->Object().Size() / list.scale;
        Object().size.y = view.y - layout.padding.top - layout.padding.bottom;
        if (_rowsInView == 0) return;
        const float width = view.x - layout.padding.left - layout.padding.right;
        Object().size.x = (width + layout.spacing) / _rowsInView - layout.spacing;
    }

    float _rowsInView;
};

}  // namespace tarnholt
