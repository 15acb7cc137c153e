/*
 * Opens the settings window and the ad test window by handing _Show a name, a Build function and
 * the options.
 */
#include "core/config.h"
#include "services/ads/mediation_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/settings/settings_window_ctrl.h"
#include "ui/settings/test_suite_window_ctrl.h"

namespace tarnholt {

void UIController::ShowSettingsWindow() {
    auto options = MakeOptions<SettingsWindowOptions>(Show::BG | Show::NAVIGATION);
    options->title = "SETTINGS";
    _Show({"SettingsWindow", SettingsWindowCtrl::Build}, options);
    if (__Config::IsDevelopment()) MediationController::instance->ShowBannerAd("Setting Window");
}

void UIController::ShowTestSuiteWindow() {
    auto options = MakeOptions(Show::OVER);
    // The test window takes its turn in the queue although it is shown with OVER.
    options->noQueue = false;
    _Show({"TestSuiteWindow", TestSuiteWindowCtrl::Build}, options);
}

}  // namespace tarnholt
