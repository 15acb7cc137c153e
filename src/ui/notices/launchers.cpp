#include "ui/framework/ui_controller.h"
#include "ui/notices/ad_window_ctrl.h"
#include "ui/notices/alert_window_ctrl.h"
#include "ui/notices/company_logo_window_ctrl.h"
#include "ui/notices/message_window_ctrl.h"

namespace tarnholt {

void UIController::ShowMessageWindow(const std::string& message, float time) {
    auto options = MakeOptions<MessageWindowOptions>(Show::OVER | Show::POPUP);
    options->message = message;
    options->time = time;
    _Show({"MessageWindow", MessageWindowCtrl::Build}, options);
}

void UIController::ShowAlertWindow(const std::string& title, const std::string& message,
                                   const std::string& button1String, const std::string& button2String,
                                   Callback button1Callback, Callback button2Callback, bool enableCloseButton) {
    auto options = MakeOptions<AlertWindowOptions>(Show::OVER);
    options->alerttitle = title;
    options->message = message;
    options->button1String = button1String;
    options->button2String = button2String;
    options->button1Callback = std::move(button1Callback);
    options->button2Callback = std::move(button2Callback);
    options->enableCloseButton = enableCloseButton;
    _Show({"AlertWindow", AlertWindowCtrl::Build}, options);
}

void UIController::ShowOverlayMessageWindow(const std::string& message) {
    auto options = MakeOptions<OverlayMessageWindowOptions>(Show::OVER);
    options->message = message;
    _Show({"OverlayMessageWindow", OverlayMessageWindowCtrl::Build}, options);
}

// On the popup layer, or the shop's popup and the crate, which both offer videos, would cover it. One video plays at a
// time, as the mediation service shows them: a crate's video asked for while another still plays is refused.
void UIController::ShowAdWindow(Callback callback) {
    if (WindowController::instance->FindOpenWindow("AdWindow")) return;
    auto options = MakeOptions<AdWindowOptions>(Show::OVER | Show::POPUP);
    options->callback = std::move(callback);
    _Show({"AdWindow", AdWindowCtrl::Build}, options);
}

void UIController::ShowCompanyLogoWindow() {
    _Show({"CompanyLogoWindow", CompanyLogoWindowCtrl::Build}, MakeOptions(Show::PLAIN, "company_logo_window"));
}

}  // namespace tarnholt
