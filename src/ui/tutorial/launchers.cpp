/*
 * Opens and closes what a lesson puts on the screen: the explaining window, the officer's message
 * and the arrow. The windows get their content through an options object handed to _Show, while
 * the arrow is made once on the overlay and then only switched on and off.
 */
#include "ui/framework/ui_controller.h"
#include "ui/tutorial/tutorial_arrow_ctrl.h"
#include "ui/tutorial/tutorial_message_window_ctrl.h"
#include "ui/tutorial/tutorial_window_ctrl.h"
#include "ui/widgets/tool_tip_component_ctrl.h"

namespace tarnholt {

void UIController::ShowTutorialWindow(const std::string& caption, const std::string& description,
                                      const std::string& imageName, Callback onClose) {
    const auto options = MakeOptions<TutorialWindowOptions>(Show::PLAIN, "tutorial_window");
    options->caption = caption;
    options->description = description;
    options->imageName = imageName;
    _Show({"TutorialWindow", TutorialWindowCtrl::Build}, options);
    // Has to follow _Show: the instance is set when the window's component is created.
    TutorialWindowCtrl::instance->OnClose = std::move(onClose);
}

void UIController::ShowTutorialMessageWindow(const std::string& message, float delay) {
    const auto options = MakeOptions<TutorialMessageWindowOptions>(Show::OVER, "tutorial_message_window");
    options->message = message;
    // The lambda holds its own copy of the options pointer, as the local one is gone when the
    // delay is over.
    Invoke(delay, [options] { _Show({"TutorialMessageWindow", TutorialMessageWindowCtrl::Build}, options); });
}

void UIController::CloseTutorialMessageWindow() {
    if (TutorialMessageWindowCtrl::instance) TutorialMessageWindowCtrl::instance->Close();
}

void UIController::ShowTutorialArrow(GameObject& target, float angle) {
    if (!_tutorialArrowInstance) {
        _tutorialArrowInstance =
            &WindowController::instance->Overlay->Instantiate("TutorialArrow", TutorialArrowCtrl::Build);
    }
    // The arrow's root is switched on here, but SetTarget hides the picture inside until
    // LateUpdate has placed it.
    _tutorialArrowInstance->Object().SetActive(true);
    _tutorialArrowInstance->SetTarget(&target);
    _tutorialArrowInstance->SetAngle(angle);
    if (const auto* tooltip = target.GetInChildren<ToolTipComponentCtrl>()) tooltip->Object().SetActive(false);
}

void UIController::HideTutorialArrow() {
    if (_tutorialArrowInstance) _tutorialArrowInstance->Object().SetActive(false);
}

}  // namespace tarnholt
