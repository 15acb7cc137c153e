#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"

namespace tarnholt {

/// Keeps a set's name plate whole in the map's view while the set is in it: the plate rests at its own corner of the
/// set, slides along the view's edge while that corner is scrolled out, and is pushed out by the set's far end, fading
/// away before the edge of the view could cut it.
class NamePlatePin : public Component {
public:
    explicit NamePlatePin(float margin) : _margin(margin) {}

private:
    void Arrange() override {
        GameObject& plate = Object();
        const GameObject& set = *plate.Parent();
        const ScrollView* list = set.GetInParent<ScrollView>();
        if (!list) return;
        const Rect inSet = set.LocalToWorld().Inverse().Apply(list->Object().WorldRect());
        const Rect room = set.LocalRect();
        const float width = plate.Size().x;
        const float first = room.min.x + _margin;
        const float left = std::clamp(inSet.min.x + _margin, first, std::max(first, room.max.x - _margin - width));
        plate.position.x = left - room.min.x;
        const float free = std::min(left - inSet.min.x, inSet.max.x - left - width);
        plate.alpha = std::clamp(free / _margin, 0.f, 1.f);
    }

    float _margin;
};

}  // namespace tarnholt
