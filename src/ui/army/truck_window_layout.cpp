/*
 * Builds the garage: a row of cards at the upper left, a tall sheet on the right and two buttons
 * beneath that sheet. The rest of the room stays free for the truck, which the window chrome
 * draws.
 */
#include "ui/army/color_picker_component_ctrl.h"
#include "ui/army/truck_window_ctrl.h"
#include "ui/army/units_stats_layout.h"
#include "ui/theme/theme.h"

namespace tarnholt {

TruckWindowCtrl& TruckWindowCtrl::Build(GameObject& root) {
    using namespace Theme;
    constexpr float COLUMN_WIDTH = 334;
    constexpr float BUTTON_HEIGHT = 60;

    auto& window = root.Add<TruckWindowCtrl>();
    window.ColorPicker = {"ColorPicker", ColorPickerComponentCtrl::Build};
    GameObject& room = MakeScreen(window, "TRUCK");

    window.UnitsStatsComponent = &StatsLayout::AddPanel(room, Fill());
    StatsLayout::AddCardRow(*window.UnitsStatsComponent, TopLeft(0, 0, 442, StatsLayout::CARD_ROW_HEIGHT));
    // The sheet ends 66 above the bottom, which is the height of the buttons and a gap of 6.
    StatsLayout::AddTallSheet(*window.UnitsStatsComponent, RightBand(0, COLUMN_WIDTH, 0, BUTTON_HEIGHT + 6));

    GameObject& buttons = AddGroup(room, "Buttons", BottomRight(0, 0, COLUMN_WIDTH, BUTTON_HEIGHT));
    // The widths of 138 and 190 leave 6 of the column's 334 between the buttons. The first sprite
    // serves until RefreshSkin puts in the one for the stored skin.
    window.SkinButton = &AddButton(buttons, "SkinButton", Left(0, 0, 138, BUTTON_HEIGHT), "PAINT", Finish::STEEL,
                                   ColorPickerComponentCtrl::bucketSprites.front());
    window.SkinButton->OnClick(window, &TruckWindowCtrl::OnClickSkinButton);
    window.SkinButtonIcon = window.SkinButton->Icon;
    window.SelectButton = &AddButton(buttons, "SelectButton", Right(0, 0, 190, BUTTON_HEIGHT), "SELECT", Finish::RED);
    window.SelectButton->OnClick(window, &TruckWindowCtrl::OnClickSelectButton);
    return window;
}

}  // namespace tarnholt
