/*
 * Opens the army windows on behalf of the rest of the game. The Show methods pair a named builder
 * with an options object, whose flags choose the surrounding chrome, and hand both to _Show. The
 * remaining methods act on a troops window that already exists and do nothing without one.
 */
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/troops_window_ctrl.h"
#include "ui/army/truck_window_ctrl.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowTroopsWindow(const std::string& fromWindow) {
    auto options =
        MakeOptions<TroopsWindowOptions>(Show::BG | Show::NAVIGATION | Show::CASH | Show::COIN, "units_window");
    // "campaign_lobby" opens the deck tab and leads the back button to the lobby again; other
    // values open the troops tab.
    options->fromWindow = fromWindow;
    _Show({"TroopsWindow", TroopsWindowCtrl::Build}, options);
}

void UIController::ShowTroopsWindowMini(int itemId) {
    auto options = MakeOptions<TroopsWindowOptions>(Show::OVER | Show::POPUP);
    // fromWindow stays empty here, so the back button keeps its ordinary behaviour.
    options->selectedItemId = itemId;
    options->isMiniWindow = true;
    _Show({"TroopsWindowMini", TroopsWindowCtrl::BuildMini}, options);
}

void UIController::ShowDeckWindow(int mission, Data::LocationType locationType) {
    lastSelectedMission = mission;
    lastSelectedLocationType = locationType;
    // An editor that is still open was set up for its own mission, so it is closed before another
    // is shown.
    if (DeckWindowCtrl::instance) DeckWindowCtrl::instance->Close();

    auto options = MakeOptions<DeckWindowOptions>(Show::BG | Show::BACK | Show::COIN);
    options->mission = mission;
    options->locationType = locationType;
    _Show({"DeckWindow", DeckWindowCtrl::Build}, options);
}

void UIController::ShowTruckWindow() {
    _Show({"TruckWindow", TruckWindowCtrl::Build},
          MakeOptions(Show::NAVIGATION | Show::RESOURCES | Show::TRUCK, "truck_window"));
}

void UIController::PlayTroopsUpgradesTutorial() {
    if (TroopsWindowCtrl::instance) TroopsWindowCtrl::instance->PlayUpgradesTutorial();
}

void UIController::HideTroopsPreview() {
    const auto& window = TroopsWindowCtrl::instance;
    // The handle can be set while the window is inactive, so both are checked before its panel is
    // touched.
    if (window && window->IsActive()) window->UnitsStatsComponent->HideActivedArmatureUIPrefab();
}

}  // namespace tarnholt
