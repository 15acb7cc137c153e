/*
 * Lets the player look through the trucks before choosing one. The truck on show is held in
 * selectedTruck and reaches the player store only through the select button, while a colour is
 * stored as soon as it is picked. The preview belongs to the window chrome and is shared with
 * other windows, so LateUpdate keeps comparing it with selectedTruck.
 */
#include "ui/army/truck_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/store/local_store.h"
#include "engine/ui/image.h"
#include "ui/army/color_picker_component_ctrl.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/framework/popup_component_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {

using Data::SkinColor;

void TruckWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    instance = this;
    // With -1, LateUpdate leaves the preview alone until OnSelectTruck has run for this showing.
    selectedTruck = -1;
    Init();
}

void TruckWindowCtrl::Init() {
    if (!SceneController::instance) return;
    Invoke(UnitsStatsComponentCtrl::INIT_DELAY, [this] {
        UnitsStatsComponent->Init(UnitsStatsComponentCtrl::Type::TRUCK);
        RefreshSkin();
    });
}

// A window that opens over this one, such as the rewards of an upgrade, puts the player's own truck back in the chrome.
void TruckWindowCtrl::LateUpdate() {
    const auto& preview = WindowController::instance->currentArmatureUIPrefab;
    // Comparing the ids limits the call to frames in which another truck has taken the preview.
    if (selectedTruck != -1 && preview && preview->itemId != selectedTruck) OnSelectTruck(selectedTruck);
}

void TruckWindowCtrl::OnSelectTruck(int truckId) {
    // Without this, a window on its way out could put its truck back into the chrome.
    if (isClosing) return;
    WindowController::instance->ShowTruckContainer(true, truckId);
    // A locked truck can be looked at, but not chosen.
    SelectButton->SetInteractable(LocalStore::instance->IsTruckUnlocked(truckId));
    selectedTruck = truckId;
}

void TruckWindowCtrl::OnClickSelectButton() {
    if (!LocalStore::instance->IsTruckUnlocked(selectedTruck)) return;
    LocalStore::instance->SelectTruck(selectedTruck);
    OnClickHomeButton();
}

void TruckWindowCtrl::OnClickSkinButton() {
    PopupComponentOptions popup;
    popup.direction = BubbleDirection::TOP;
    const Rect button = SkinButton->Object().WorldRect();
    popup.position = {button.Center().x, button.max.y, 0};
    popup.listOptions.rowTemplate = ColorPicker;
    int row = 0;
    for (const SkinColor skin : {SkinColor::DEFAULT, SkinColor::BLUE, SkinColor::RED, SkinColor::YELLOW}) {
        // Each row needs an id of its own, here 0 to 3 in the order of the list.
        popup.listOptions.Add<ColorPickerComponentOptions>(row++).skinColor = skin;
    }
    UIController::instance->ShowPopup(popup);
}

void TruckWindowCtrl::OnSelectSkinColor(SkinColor skin) {
    LocalStore::instance->SelectSkin(skin);
    RefreshSkin();
}

void TruckWindowCtrl::RefreshSkin() {
    const auto skin = static_cast<size_t>(LocalStore::instance->GetSelectedSkin());
    // The skin's number is the index of its sprite, so the enum and bucketSprites must keep the
    // same order. A skin without a sprite makes at() throw.
    SkinButtonIcon->SetSprite(ColorPickerComponentCtrl::bucketSprites.at(skin));
    // There may be no preview at this moment; then only the icon changes.
    if (const auto& preview = WindowController::instance->currentArmatureUIPrefab) preview->RefreshSkin();
}

}  // namespace tarnholt
