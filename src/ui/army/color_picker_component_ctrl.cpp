/*
 * Shows one skin colour as a button and passes the player's choice on. Build makes the button
 * blank, SetData gives it a picture and a name by using the colour as an index, and a click
 * reports the colour to the truck window.
 */
#include "ui/army/color_picker_component_ctrl.h"

#include "core/localization/localization_controller.h"
#include "ui/army/truck_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

/// By Data::SkinColor.
constexpr std::array COLOR_NAMES{"Default", "Yellow", "Red", "Blue"};

}  // namespace

ColorPickerComponentCtrl& ColorPickerComponentCtrl::Build(GameObject& root) {
    using namespace Theme;
    auto& picker = Sized(62, 76).ApplyTo(root).Add<ColorPickerComponentCtrl>();
    GameObject& face = *MakeButton(root).OnClick(picker, &ColorPickerComponentCtrl::OnClickThis).Face;
    picker.ColorImage = &AddImage(face, "ColorImage", Top(0, 0, 56, 56));
    picker.ColorText = &AddVerbatim(face, "ColorText", BottomBand(0, 20), "", INK_LABEL);
    return picker;
}

void ColorPickerComponentCtrl::SetData(const UIBehaviourOptions& data) {
    // The cast is to a reference, so options of another type throw std::bad_cast.
    skin = dynamic_cast<const ColorPickerComponentOptions&>(data).skinColor;
    ColorImage->SetSprite(bucketSprites.at(static_cast<size_t>(skin)));
    ColorText->SetText(Localize(COLOR_NAMES.at(static_cast<size_t>(skin))));
}

void ColorPickerComponentCtrl::OnClickThis() {
    if (TruckWindowCtrl::instance) TruckWindowCtrl::instance->OnSelectSkinColor(skin);
    // The popup closes even when there is no truck window to tell.
    UIController::instance->HidePopup();
}

}  // namespace tarnholt
