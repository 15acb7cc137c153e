/*
 * Takes the letter from the text box, builds a mail link from it and the configured support
 * address, and opens that link. Going back closes the window and shows the settings.
 */
#include "ui/prompts/feedback_window_ctrl.h"

#include "core/config.h"
#include "engine/platform/platform.h"
#include "engine/ui/text_field.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/prompts/prompt_rules.h"

namespace tarnholt {
namespace {

constexpr float MESSAGE_TIME = 2;

}  // namespace

void FeedbackWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    // Each showing starts with an empty box.
    InputField->SetText({});
}

void FeedbackWindowCtrl::OnClickPostButton() {
    const std::string text = InputField->Text();
    if (text.empty()) return;
    if (!Platform::instance->OpenAddress(Prompts::FeedbackMailLink(__Config::Setting("supportEmail"), text))) {
        UIController::instance->ShowMessageWindow("Your letter could not be sent.", MESSAGE_TIME);
        return;
    }
    // Reached only once the link has opened, so failed attempts are not tracked. The window stays
    // open.
    InputField->SetText({});
    AnalyticsController::Track("post_feedback");
}

void FeedbackWindowCtrl::OnClickBackButton() {
    Close();
    UIController::instance->ShowSettingsWindow();
}

}  // namespace tarnholt
