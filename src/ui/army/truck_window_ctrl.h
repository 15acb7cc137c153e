#pragma once

#include "core/enums.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class DefaultButtonCtrl;
class Image;
class UnitsStatsComponentCtrl;

/// The garage: the player looks at the supply trucks, upgrades them, and chooses one and its colour. The truck on show
/// is the preview of the window chrome.
class TruckWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<TruckWindowCtrl> instance;
    static TruckWindowCtrl& Build(GameObject& root);

    UnitsStatsComponentCtrl* UnitsStatsComponent = nullptr;
    DefaultButtonCtrl* SelectButton = nullptr;
    DefaultButtonCtrl* SkinButton = nullptr;
    Image* SkinButtonIcon = nullptr;
    RowTemplate ColorPicker;

    /// The truck on show, which becomes the player's only through the select button.
    int selectedTruck = -1;

    void SetOptions(WindowOptions newOptions) override;
    void Init();
    void OnSelectTruck(int truckId);
    void OnClickSelectButton();
    void OnClickSkinButton();
    void OnSelectSkinColor(Data::SkinColor skin);
    void RefreshSkin();

private:
    void LateUpdate() override;
};

}  // namespace tarnholt
