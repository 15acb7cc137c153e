/*
 * Runs the shop window from opening to closing. SetOptions pauses a running battle and calls
 * Refresh, which fills the shelves out of sight and starts the sequence that reveals them. Close
 * gives up this window's hold on the battle. The static internalWindowCount is shared by the shop
 * windows, so the battle resumes only when the last of them lets go.
 */
#include "ui/shop/shop_window_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "engine/scene/scene_tree.h"
#include "engine/time/tween.h"
#include "engine/ui/scroll_view.h"
#include "ui/campaign/campaign_lobby_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/fuel_video.h"
#include "ui/shop/shop_ids.h"

namespace tarnholt {
namespace {

constexpr float REVEAL_DELAY = 0.2f;
constexpr float FOCUS_DELAY = 0.4f;
constexpr float REVEAL_TIME = 0.12f;
/// From the top of the view to the middle of a focused shelf.
constexpr float FOCUS_DEPTH = 125;

}  // namespace

void ShopWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    // OnCreate sets this too, but another shop may have been created since.
    instance = this;
    // The options have been moved into the base class, so they are read back from there. Options
    // of another type give the defaults: every shelf and no focus.
    const auto* shopOptions = OptionsAs<ShopWindowOptions>();
    _options = shopOptions ? *shopOptions : ShopWindowOptions();
    video->SetActive(isopen);
    _HoldBattle();
    Refresh();
}

void ShopWindowCtrl::Refresh() {
    const std::vector<int>& included = _options.includedShopSets;
    DataListComponentOptions shelves(ShopSetItem);
    // Walking ALL keeps the display order whatever order the options use: {COINS, FUEL} still
    // shows fuel first. Ids that are not in ALL are dropped.
    for (const int setId : ShopSetIDs::ALL) {
        if (included.empty() || std::ranges::count(included, setId) > 0) shelves.Add(setId);
    }
    MiddleContainer->SetActive(false);
    DataList->Clear();
    DataList->SetData(shelves);
    // The popup sizes its frame by this number, so it is raised before the reveal starts.
    OnRefreshed.Raise(static_cast<int>(shelves.list.size()));

    // An earlier reveal may still be waiting with a pointer to a row that has just been cleared.
    _reveal.Stop();
    _reveal = StartSequence(_Reveal());
}

// On real time, since the shop may have paused the game itself.
Sequence ShopWindowCtrl::_Reveal() {
    const UIBehaviour* focus = DataList->GetItem(_options.focusItemId);
    co_await RealSeconds(focus ? FOCUS_DELAY : REVEAL_DELAY);
    MiddleContainer->SetActive(true);
    ScrollView->ScrollTo(0);
    if (focus) FocusToItem(*focus);
    // Set in the same step that activates the container, so the shelves fade in from nothing.
    MiddleContainer->alpha = 0;
    TweenAlpha(*this, *MiddleContainer, 1, {.duration = REVEAL_TIME, .clock = Clock::REAL});
}

void ShopWindowCtrl::FocusToItem(const UIBehaviour& setRow) {
    MiddleContainer->SetActive(true);
    // The rects below are only right once the new rows have been laid out.
    SceneTree::instance->ArrangeLayouts();
    // World y grows upwards, so this is the distance from the content's top down to the shelf's
    // middle. At 340 the view scrolls to 215, which leaves the middle 125 below its top.
    const float depth = ScrollView->Content().WorldRect().max.y - setRow.Object().WorldRect().Center().y;
    ScrollView->ScrollTo(depth - FOCUS_DEPTH);
}

void ShopWindowCtrl::Close() {
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    // The next shop offers the fuel video only if this is set again.
    isopen = false;
    _LetGoOfBattle();
}

void ShopWindowCtrl::_HoldBattle() {
    if (!SceneController::instance->IsWarRunning()) return;
    SceneController::instance->Pause(true);
    // SetOptions may run more than once on a window, but the window is counted only the first
    // time.
    if (!std::exchange(_holdsBattle, true)) ++internalWindowCount;
    WindowController::instance->ShowPurseOverBattle(true);
}

void ShopWindowCtrl::_LetGoOfBattle() {
    if (!std::exchange(_holdsBattle, false)) return;
    // The count may have been reset to 0 while this window still held the battle, so it is kept
    // from going negative. It must drop before ReleaseBattle, or this window's own hold would keep
    // the battle paused.
    internalWindowCount = std::max(0, internalWindowCount - 1);
    if (internalWindowCount == 0) WindowController::instance->ShowPurseOverBattle(false);
    ReleaseBattle();
}

void ShopWindowCtrl::ReleaseBattle() {
    const bool isHeld = internalWindowCount > 0 || WindowController::instance->FindOpenWindow("PauseWindow");
    if (SceneController::instance->IsWarRunning() && !isHeld) SceneController::instance->Pause(false);
}

// A popup just closes, since what it covered is still there. A full shop closes and then opens the
// window it was entered from; any other origin is left to the base class.
void ShopWindowCtrl::OnClickBackButton() {
    UIController& ui = *UIController::instance;
    const std::string origin = _options.fromWindow;
    if (isInternalWindow) {
        Close();
    } else if (origin == "troops_window") {
        Close();
        ui.ShowTroopsWindow({});
    } else if (origin == "troops_window_mini") {
        Close();
        ui.ShowMissionsWindow();
        // The lobby goes on top of the missions window, with the mission it last had. Without a
        // live lobby only the missions window opens.
        if (const auto lobby = CampaignLobbyWindowCtrl::instance) {
            ui.ShowCampaignLobbyWindow(lobby->mission, lobby->locationType);
        }
    } else if (origin == "deck_window") {
        Close();
        ui.ShowDeckWindow(ui.lastSelectedMission, ui.lastSelectedLocationType);
    } else {
        ClosableWindowCtrl::OnClickBackButton();
    }
}

void ShopWindowCtrl::OnClickWatchButton() {
    // The shop may be gone by the time the video ends, so the callback holds a handle that it can
    // test, not a bare pointer.
    ShowFuelVideo("Shop Window", [shop = Handle<ShopWindowCtrl>(this)] {
        SceneController::instance->internalShopWindowNeeded = false;
        // The full shop has no window behind it, so it leaves the way that its back button does.
        if (shop && shop->IsOpen()) shop->OnClickBackButton();
    });
}

}  // namespace tarnholt
