#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Image;
class Label;
class Sprite;

struct ResourceItemOptions {
    int itemId = 0;
    int count = 0;
    /// False shows the count in red, as a price that cannot be paid.
    bool isAvailable = true;
};

/// The chip of every reward, price and gift: an icon and a count. Theme::AddChip makes one.
class ResourceItemCtrl : public Component {
public:
    /// The icon of a resource, a booster or a crate; null for anything else.
    static const Sprite* IconOf(int itemId);

    Image* Icon = nullptr;
    Label* CountText = nullptr;
    ResourceItemOptions data;

    void SetData(const ResourceItemOptions& newData);
    void HideCountText();

private:
    bool _greysButton = false;
};

}  // namespace tarnholt
