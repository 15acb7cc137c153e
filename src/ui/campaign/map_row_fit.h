#pragma once

#include "engine/ui/layout.h"

namespace tarnholt {

/// Keeps a row of the campaign map as high as its list has room for, on a screen of any shape.
class MapRowFit : public Component {
    void Arrange() override {
        const GameObject& list = *Object().Parent();
        const Insets& padding = list.Get<StackLayout>()->padding;
        Object().size.y = list.Parent()->Size().y / list.scale.y - padding.top - padding.bottom;
    }
};

}  // namespace tarnholt
