/*
 * Opens the main menu and passes refreshes and the upgrades lesson on to it; both of those do
 * nothing while there is no menu instance.
 */
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {

void UIController::ShowMainMenuWindow() {
    _Show({"MainMenuWindow", MainMenuWindowCtrl::Build},
          MakeOptions(Show::BG | Show::RESOURCES | Show::TRUCK, "main_menu_window"));
}

void UIController::RefreshMainMenu() {
    if (MainMenuWindowCtrl::instance) MainMenuWindowCtrl::instance->Refresh();
}

void UIController::PlayMainMenuUpgradesTutorial() {
    if (MainMenuWindowCtrl::instance) MainMenuWindowCtrl::instance->PlayUpgradesTutorial();
}

}  // namespace tarnholt
