/*
 * Builds the object trees of the wheel window and of the window that shows a won prize, and leaves
 * pointers to their moving or changing parts in public fields. The wheel's Build adds the window
 * and its SpinWheelController to the same root first, because the helpers write through
 * window.Controller. AddWheel then wires the controller's wheel, chips and arrow, and
 * AddPrizeBoard wires the window's rows, buttons and price. Labels for prizes and names start
 * empty and are filled after the build.
 */
#include "engine/render/sprite.h"
#include "ui/campaign/campaign_art.h"
#include "ui/rewards/prize_art.h"
#include "ui/rewards/spin_wheel_arrow_ctrl.h"
#include "ui/rewards/spin_wheel_controller.h"
#include "ui/rewards/spin_wheel_prize_window_ctrl.h"
#include "ui/rewards/spin_wheel_window_ctrl.h"
#include "ui/theme/theme.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float FRAME_SIZE = 392;
constexpr float FACE_SIZE = 312;
// Distance from the hub to the middle of a chip. A chip is 70 high, so it spans 67 to 137, which
// clears the hub's radius of 40 and stays inside the face's radius of 156.
constexpr float CHIP_RADIUS = 102;
/// Every second lamp of the rim is lit, and the pattern jumps on by one.
constexpr float LAMP_STEP = 22.5f;

void AddLamps(GameObject& stand, const SpinWheelController& controller) {
    GameObject& lamps = AddImage(stand, "Lamps", Fill(), "rewards/wheel_lamps").Object();
    MakeLoop(lamps, 1.2f, [&lamps, &controller](float t) {
        lamps.rotation = ToInt(t * (controller.IsTurning() ? 10 : 2)) % 2 ? LAMP_STEP : 0;
    });
}

// Later siblings cover earlier ones, so the order of the calls is the order of the layers: rays,
// frame, wheel, lamps, hub, arrow.
void AddWheel(SpinWheelWindowCtrl& window, GameObject& stand) {
    SpinWheelController& controller = *window.Controller;
    AddRays(stand, "Rays", Sized(560, 560), Palette::BRASS.WithAlpha(0.35f));
    AddImage(stand, "Frame", Fill(), "rewards/wheel_frame");
    window.WheelImage = &AddImage(stand, "Wheel", Sized(FACE_SIZE, FACE_SIZE));
    controller.Wheel = &window.WheelImage->Object();
    // The chips are children of the wheel, so they turn along with it. They are pushed in slot
    // order, which makes ResourceItems[slot] the chip of that slot.
    for (int slot = 0; slot < SpinWheelController::SLOT_COUNT; ++slot) {
        const float angle = SpinWheelController::SLOT_ANGLE * static_cast<float>(slot);
        // Slot 0 gets the direction of 90 degrees, straight along the y axis, where the arrow
        // stands too at (0, 172).
        const Vec2 at = DirectionOf(90 + angle) * CHIP_RADIUS;
        ResourceItemCtrl& chip =
            Prizes::AddLargeChip(*controller.Wheel, "ResourceItem", Center(at.x, at.y, 50, 70), 20);
        // Turned by the angle of its slot, each chip keeps its foot towards the hub; slot 0 stays
        // upright.
        chip.Object().rotation = angle;
        controller.ResourceItems.push_back(&chip);
    }
    AddLamps(stand, controller);
    AddImage(stand, "Hub", Sized(80, 80), "rewards/wheel_hub");

    GameObject& arrow = AddImage(stand, "Arrow", Center(0, 172, 37, 59), "rewards/wheel_pointer").Object();
    // The arrow swings about a point on its centre line, 0.69 * 59, or about 41 units, along its
    // height.
    arrow.pivot = {0.5f, 0.69f};
    controller.Arrow = &arrow.Add<SpinWheelArrowCtrl>();
}

// The ResourceItemCtrl sits on the plate's own object, so its Icon and CountText have to be wired
// by hand here.
SpinWheelWindowCtrl::PrizeRow AddPrizeRow(GameObject& list) {
    Image& plate = AddPlate(list, "Prize", Sized(0, 0), Palette::CHARCOAL);
    GameObject& row = plate.Object();
    auto& chip = row.Add<ResourceItemCtrl>();
    chip.Icon = &AddImage(row, "Icon", Left(6, 0, 38, 38));
    chip.CountText = &AddVerbatim(row, "CountText", TopBand(3, 23, 50, 4), "", NUMBER.Sized(18).Left());
    return {&plate, &chip, &AddText(row, "Name", BottomBand(4, 19, 50, 4), "", LABEL.Sized(14).Left())};
}

void AddPrizeBoard(SpinWheelWindowCtrl& window, GameObject& board) {
    GameObject& sheet = AddPanel(board, "Sheet", Fill(11), Material::PAPER);
    GameObject& ribbon = Campaign::AddRibbon(board, Top(0, -6, 300, 54));
    window.TitleText = &AddText(ribbon, "TitleText", Fill(48, 2, 48, 14), "", TITLE.Sized(24));

    // The lower inset of 88 leaves room for the controls below, which take 12 + 72 = 84.
    GameObject& list = AddGrid(sheet, "Prizes", Fill(8, 38, 8, 88), {164, 50}, 5, 2);
    // One row for each slot, in the same order as the controller's chips, so a slot number indexes
    // both lists.
    for (int slot = 0; slot < SpinWheelController::SLOT_COUNT; ++slot) window.PrizeRows.push_back(AddPrizeRow(list));

    GameObject& controls = AddRow(sheet, "Controls", BottomBand(12, 72));
    window.LuckySpinButton =
        &AddTileButton(controls, "LuckySpinButton", Sized(104, 72), "Lucky Spin", "icons/prize_wheel")
             .OnClick(window, &SpinWheelWindowCtrl::OnClickLuckySpinButton)
             .Object();
    const PriceButton spin = AddPriceButton(controls, "SpinButton", Sized(220, 72), "Spin");
    window.SpinButton = &spin.button;
    window.SpinButtonText = spin.button.Text;
    window.SpinPrice = &spin.price;
    window.CloseButton = &AddIconButton(board, "CloseButton", TopRight(-4, -4, 40, 40), "icons/close", Finish::RED)
                              .OnClick(window, &SpinWheelWindowCtrl::OnClickBackButton)
                              .Object();
}

}  // namespace

SpinWheelWindowCtrl& SpinWheelWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<SpinWheelWindowCtrl>();
    window.Controller = &root.Add<SpinWheelController>();
    // Index 0 is the lucky face and index 1 the golden one. AddWheel creates WheelImage without a
    // sprite, so its face is still to be set.
    window.BGs = {&SpriteLibrary::instance->Get("rewards/wheel_lucky"),
                  &SpriteLibrary::instance->Get("rewards/wheel_golden")};
    GameObject& room = MakeScreen(window, "PRIZE WHEEL");
    AddWheel(window, AddGroup(room, "Stand", Center(-200, 0, FRAME_SIZE, FRAME_SIZE)));
    AddPrizeBoard(window, AddPanel(room, "Board", Center(200, -2, 380, 374)));
    return window;
}

SpinWheelPrizeWindowCtrl& SpinWheelPrizeWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<SpinWheelPrizeWindowCtrl>();
    AddShade(root);
    GameObject& frame = AddPanel(root, "Frame", Center(0, -10, 340, 300));
    MakeAnimated(window, &frame);

    GameObject& well = AddPanel(frame, "Well", TopBand(40, 150, 14, 14), Material::INSET);
    GameObject& light = AddGroup(well, "Light", Fill(4));
    // The rays are 360 high and the well only 150; unclipped they would spill over the frame and
    // its text.
    light.clipsChildren = true;
    AddRays(light, "Rays", Sized(360, 360), Palette::BRASS.WithAlpha(0.5f));
    window.PrizeItem = &Prizes::AddLargeChip(well, "PrizeItem", Center(0, 0, 120, 130), 28);
    window.NameText = &AddText(frame, "NameText", TopBand(196, 34, 14, 14), "", TITLE.Sized(24));

    AddButton(frame, "OKButton", Bottom(0, 14, 180, 52), "OK")
        .OnClick(window, &SpinWheelPrizeWindowCtrl::OnClickOKButton);
    AddText(Campaign::AddRibbon(frame, Top(0, -28, 320, 62)), "Title", TopBand(3, 42, 56, 56), "YOU WON!",
            TITLE.Sized(26));
    return window;
}

}  // namespace tarnholt
