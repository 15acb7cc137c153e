#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Sprite;

/// Switches the image and the label of its own object between two looks.
class StateChangerCtrl : public Component {
public:
    /// The sprite changes only when both are set.
    const Sprite* EnabledSprite = nullptr;
    const Sprite* DisabledSprite = nullptr;
    Color EnabledSpriteColor;
    Color DisabledSpriteColor;
    Color EnabledTextColor;
    Color DisabledTextColor;

    void ChangeState(bool isEnable);
};

}  // namespace tarnholt
