/*
 * Gives an object its enabled or disabled look; a missing image or label is skipped, and the image
 * is tinted even when the sprites are not both set.
 */
#include "ui/widgets/state_changer_ctrl.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarnholt {

void StateChangerCtrl::ChangeState(bool isEnable) {
    if (Image* image = Object().Get<Image>()) {
        if (EnabledSprite && DisabledSprite) image->sprite = isEnable ? EnabledSprite : DisabledSprite;
        image->color = isEnable ? EnabledSpriteColor : DisabledSpriteColor;
    }
    if (Label* text = Object().Get<Label>()) text->color = isEnable ? EnabledTextColor : DisabledTextColor;
}

}  // namespace tarnholt
