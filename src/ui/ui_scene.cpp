/*
 * Builds the canvas that holds the whole interface and hands its parts to the controllers that run
 * them. The controllers are added first, because the later steps store pointers to the new objects
 * in their fields. The order in which the layers are added is their order from back to front:
 * landscape, chrome, messages, windows, popups and the connection notice. From then on
 * ChromeDressing adapts the bar, the dusk and the resource panels to whichever navigation buttons
 * are showing.
 */
#include "ui/ui_scene.h"

#include "core/item_ids.h"
#include "engine/ui/canvas.h"
#include "ui/framework/ui_controller.h"
#include "ui/rewards/daily_rewards_window_ctrl.h"
#include "ui/shop/shop_purchase_controller.h"
#include "ui/theme/controls.h"
#include "ui/widgets/backdrop.h"
#include "ui/widgets/resource_panel_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;

/// The main menu keeps its settings button in the corner, where the panels stand on other screens.
constexpr float CORNER_ROOM = 50;

/// The dressing that follows from the chrome's state: a screen with a back or home button gets a steel bar behind them,
/// and a darker background to set off its panels.
class ChromeDressing : public Component {
public:
    WindowController* windows = nullptr;
    GameObject* TopBar = nullptr;
    GameObject* Dusk = nullptr;

private:
    // Reads the buttons' state every time instead of being told of changes, so whatever switches
    // the buttons need not know about the dressing. It runs late, after the frame's updates.
    void LateUpdate() override {
        const bool navigates = windows->BackButton->IsActiveSelf() || windows->HomeButton->IsActiveSelf();
        TopBar->SetActive(navigates);
        // Six per second makes a full fade last a sixth of a second, and real time keeps it going
        // while the game is paused.
        Dusk->alpha = MoveTowards(Dusk->alpha, navigates ? 1 : 0, Time::RealDelta() * 6);
        // The row hangs from the right edge, so a negative x moves it inward: -8 beside a
        // navigation button, -58 where the corner must stay free.
        windows->ResourcePanels->position.x = -MARGIN - (navigates ? 0 : CORNER_ROOM);
    }
};

void AddResourcePanels(GameObject& canvas, WindowController& windows) {
    GameObject& row = AddRow(canvas, "ResourcePanels", TopRight(MARGIN, 10, 380, 36), 10, Anchor::RIGHT);
    // Hands back the panel's object, not its component, since the controller switches whole panels
    // on and off.
    const auto add = [&row](const char* name, float width, int itemId) {
        return &AddResourcePanel(row, name, Sized(width, 36), itemId).Object();
    };
    windows.ResourcePanels = &row;
    windows.CashResourcePanel = add("CashResourcePanel", 108, Data::ResourceIDs::CASH);
    windows.CoinResourcePanel = add("CoinResourcePanel", 130, Data::ResourceIDs::COINS);
    windows.FuelResourcePanel = add("FuelResourcePanel", 120, Data::ResourceIDs::FUEL);
}

void AddChrome(GameObject& canvas, WindowController& windows) {
    auto& dressing = canvas.Add<ChromeDressing>();
    dressing.windows = &windows;
    windows.BG = &AddImage(canvas, "BG", Fill(), "ui/vignette", Image::Mode::STRETCH).Object();
    // A child of the background, so it goes away with it whatever its own alpha is.
    dressing.Dusk = &AddSolid(*windows.BG, "Dusk", Fill(), Color::Hex(0x241b18, 0.74f)).Object();
    dressing.Dusk->alpha = 0;

    // Both corners are the same point, so this is a spot without size on the lower edge, 27% of
    // the way across: x = 216 on a canvas 800 wide. What it holds keeps to that share at any
    // width.
    windows.TruckContainer = &AddGroup(canvas, "TruckContainer", Share({0.27f, 0}, {0.27f, 0}));
    windows.ArmatureUIPrefabPlaceHolder =
        &AddGroup(*windows.TruckContainer, "ArmatureUIPrefabPlaceHolder", Bottom(0, 68, 352, 196));

    // Added before the buttons and the title so that it lies behind them. It is 4 higher than
    // TOP_BAR_HEIGHT, which still fits in the gap of 6 that MakeScreen leaves.
    dressing.TopBar =
        &AddImage(canvas, "TopBar", TopBand(0, TOP_BAR_HEIGHT + 4), "ui/top_bar", Image::Mode::STRETCH).Object();
    windows.BackButton = &AddIconButton(canvas, "BackButton", TopLeft(MARGIN, 6, 48, 43), "icons/back")
                              .OnClick(windows, &WindowController::OnClickBackButton)
                              .Object();
    windows.HomeButton = &AddIconButton(canvas, "HomeButton", TopLeft(62, 6, 48, 43), "icons/home")
                              .OnClick(windows, &WindowController::OnClickHomeButton)
                              .Object();
    // The home button ends at 62 + 48 = 110, so the title starts 14 to the right of it.
    windows.TitleText = &AddText(canvas, "TitleText", TopBand(6, 42, 124, MARGIN), "", TITLE.Left());
    AddResourcePanels(canvas, windows);

    // Everything here starts hidden until a controller shows it. TopBar is not in the list because
    // ChromeDressing sets it, and the row of resource panels stays active while its three panels
    // are off.
    for (GameObject* part :
         {windows.BG, windows.TruckContainer, windows.BackButton, windows.HomeButton, &windows.TitleText->Object(),
          windows.CashResourcePanel, windows.CoinResourcePanel, windows.FuelResourcePanel}) {
        part->SetActive(false);
    }
}

void AddLayersOverWindows(GameObject& canvas, UIController& ui) {
    ui.PopupOverlay = &AddGroup(canvas, "PopupBoxOverlay");
    // Fills the overlay, so that a tap anywhere on it hides the popup. It has to be off while
    // there is none, or it would take the taps meant for the windows below.
    ui.PopupBlocker = &AddGroup(*ui.PopupOverlay, "PopupBlocker");
    ui.PopupBlocker->Add<Button>().onClick.Connect(&ui, &UIController::HidePopup);
    ui.PopupBlocker->SetActive(false);

    ui.ConnectionLostComponent =
        AddTag(canvas, "ConnectionLostComponent", Bottom(0, 64, 220, 26), "Connection lost", Palette::RED)
            .Object()
            .Parent();
}

void BuildCanvas(GameObject& canvas) {
    canvas.Add<Canvas>();
    auto& windows = canvas.Add<WindowController>();
    auto& ui = canvas.Add<UIController>();
    canvas.Add<ShopPurchaseController>();
    // A bonus taken in an earlier game does not change this one's calendar.
    DailyRewardsWindowCtrl::extrrewrad = false;

    ui.BG = &AddGroup(canvas, "Landscape");
    auto& landscape = ui.BG->Add<Backdrop>();
    landscape.shift = 64;
    landscape.cutsForeground = true;
    // Keeps taps on the landscape from reaching what lies behind the interface.
    ui.BG->Add<Blocker>();
    AddChrome(canvas, windows);
    ui.MessageLogContainer = &AddColumn(canvas, "MessageLogContainer", Top(0, 104, 400, 90), 2, Anchor::TOP);
    // The log covers 400 x 90 near the top, and taps there must still reach what is under it.
    ui.MessageLogContainer->ignoresPointer = true;
    windows.Overlay = &AddGroup(canvas, "Overlay");
    windows.PopupOverlay = &AddGroup(canvas, "PopupOverlay");
    AddLayersOverWindows(canvas, ui);
}

}  // namespace

void AddUi(GameObject& scene) { scene.Instantiate("UI", BuildCanvas); }

}  // namespace tarnholt
