/*
 * Opens the profile screen with a title and navigation, and the login screen with a background
 * alone. The title goes into the options before _Show receives them.
 */
#include "ui/framework/ui_controller.h"
#include "ui/profile/login_window_ctrl.h"
#include "ui/profile/profile_window_ctrl.h"

namespace tarnholt {

void UIController::ShowProfileWindow() {
    auto options = MakeOptions(Show::BG | Show::NAVIGATION, "profile_window");
    options->title = "PROFILE";
    _Show({"ProfileWindow", ProfileWindowCtrl::Build}, options);
}

void UIController::ShowLoginWindow() { _Show({"LoginWindow", LoginWindowCtrl::Build}, MakeOptions(Show::BG)); }

}  // namespace tarnholt
