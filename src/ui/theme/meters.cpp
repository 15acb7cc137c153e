/*
 * Builds the widgets that show amounts and times: progress bars, countdowns, item chips and
 * resource counters. Each function makes the objects, adds the controller component and points its
 * fields at the labels and images it drives. Data goes in only after that wiring, as with
 * SetProgress and SetData. A reward chip is an ordinary chip that is enlarged, given a plate and
 * filled.
 */
#include "core/definitions/items.h"
#include "ui/theme/controls.h"
#include "ui/widgets/count_down_timer_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"
#include "ui/widgets/resource_panel_ctrl.h"

namespace tarnholt::Theme {
namespace {

/// Between a chip's icon and its count, whose outline reaches into it.
constexpr float CHIP_GAP = 5;
constexpr float BAR_CORNER = 5;

CountDownTimerCtrl& AddFuelTimer(GameObject& panel) {
    // The offset of -11 points down, so the 16-high plate hangs 11 below the panel and overlaps it
    // by 5.
    GameObject& plate = AddPlate(panel, "Timer", Bottom(0, -11, 46, 16), Palette::CHARCOAL).Object();
    auto& timer = plate.Add<CountDownTimerCtrl>();
    timer.TimerText = &AddVerbatim(plate, "TimerText", Fill(), "", INK_LABEL.Sized(12).Tinted(Palette::CREAM));
    return timer;
}

}  // namespace

ProgressPanelCtrl& AddBar(GameObject& parent, std::string name, const Spot& spot, Color color) {
    GameObject& groove = AddPlate(parent, std::move(name), spot, Color::Hex(0x221d1b)).Object();
    // The track is inset by 2, so even a full bar leaves the groove visible as a rim.
    Image& filler =
        AddImage(AddGroup(groove, "Track", Fill(2)), "ProgressFiller", Fill(), "ui/bar_fill", Image::Mode::SLICED);
    filler.border = BAR_CORNER;
    filler.color = color;

    auto& bar = groove.Add<ProgressPanelCtrl>();
    bar.ProgressFiller = &filler.Object();
    bar.fillerFullWidth = 0;
    // The label's box reaches 4 above and below the groove. A spot that stretches vertically has a
    // size.y of 0 or less when its insets are not negative, and so gets the small lettering.
    bar.Text = &AddVerbatim(groove, "Text", Fill(4, -4, 4, -4), "", LABEL.Sized(spot.size.y < 20 ? 12 : 15));
    bar.SetProgress(0);
    return bar;
}

CountDownTimerCtrl& AddCountdown(GameObject& parent, std::string name, const Spot& spot, const Lettering& lettering) {
    Label& text = AddVerbatim(parent, std::move(name), spot, "", lettering);
    auto& timer = text.Object().Add<CountDownTimerCtrl>();
    timer.TimerText = &text;
    return timer;
}

ResourceItemCtrl& AddChip(GameObject& parent, std::string name, const Spot& spot) {
    // A spot without a positive height, such as a vertically stretched one, falls back to an icon
    // of 24.
    const float side = spot.size.y > 0 ? spot.size.y : 24;
    GameObject& row = AddRow(parent, std::move(name), spot, CHIP_GAP);
    // A stretched spot can also have a size.x of 0, as Fill() does, so the anchors must coincide
    // too before the row fits its width.
    row.Get<StackLayout>()->fitWidth = spot.size.x == 0 && spot.anchorMin.x == spot.anchorMax.x;

    auto& chip = row.Add<ResourceItemCtrl>();
    chip.Icon = &AddImage(row, "Icon", Sized(side, side));
    chip.CountText =
        &AddVerbatim(row, "CountText", Sized(0, side + 4), "", NUMBER.Sized(std::clamp(side * 0.72f, 14.f, 22.f)));
    // Room left for the count: a 100 x 30 chip leaves 100 - 30 - 5 = 65. A chip of width 0 would
    // go negative, so it is held at 0.
    const float widest = std::max(0.f, spot.size.x - side - CHIP_GAP);
    chip.CountText->Object().Add<LabelFit>(*chip.CountText, Vec2{1, 0}, widest).fitHeight = false;
    return chip;
}

ResourceItemCtrl& AddRewardChip(GameObject& row, int itemId, int count, float height) {
    // The chip is built 6 lower than the plate, so a height of 32 gives an icon of 26 with 3 free
    // above and below.
    ResourceItemCtrl& chip = AddChip(row, "ResourceItem_" + std::to_string(itemId), Sized(0, height - 6));
    GameObject& object = chip.Object();
    object.size.y = height;
    object.Get<StackLayout>()->padding = {5, 0, 7, 0};
    GameObject& plate = AddPlate(object, "Plate", Fill(), Palette::CHARCOAL).Object();
    // Otherwise the row would line the plate up beside the icon and the count; as first sibling it
    // lies behind them.
    plate.ignoresLayout = true;
    plate.SetSiblingIndex(0);
    chip.SetData({itemId, count});
    return chip;
}

ResourcePanelCtrl& AddResourcePanel(GameObject& parent, std::string name, const Spot& spot, int resourceItemId) {
    GameObject& object = AddGroup(parent, std::move(name), spot);
    auto& panel = object.Add<ResourcePanelCtrl>();
    panel.resourceItemId = resourceItemId;
    GameObject& face = *MakeButton(object).OnClick(panel, &ResourcePanelCtrl::OnClickThis).Face;

    AddPanel(face, "Frame", Fill()).Get<Image>()->borderScale = 0.7f;
    GameObject& well = AddPanel(face, "Well", Fill(18, 7, 6, 7), Material::INSET);
    AddImage(face, "Icon", Left(-4, 0, 34, 34)).sprite = ResourceItemCtrl::IconOf(resourceItemId);
    // The text starts 18 + 17 = 35 from the left, clear of the icon that ends at 30, and stops 36
    // from the right, clear of the plus mark that begins at 32.
    panel.CountText = &AddVerbatim(well, "CountText", Fill(17, -2, 30, -2), "", NUMBER.Right());

    Image& plus = AddImage(face, "PlusMark", Right(3, 0, 29, 29), "ui/button_green", Image::Mode::SLICED);
    plus.borderScale = 0.6f;
    AddImage(plus.Object(), "Icon", Center(0, 1, 20, 20), "icons/plus");
    panel.PlusMark = &plus.Object();
    // Only the fuel panel gets a timer; for other resources Timer is not assigned here.
    if (resourceItemId == Data::ResourceIDs::FUEL) panel.Timer = &AddFuelTimer(face);
    return panel;
}

}  // namespace tarnholt::Theme
