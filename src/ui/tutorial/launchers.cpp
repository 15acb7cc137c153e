#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowTutorialWindow(const std::string&, const std::string&, const std::string&, Callback onClose) { onClose(); }

void UIController::ShowTutorialMessageWindow(const std::string&, float) {}

void UIController::CloseTutorialMessageWindow() {}

void UIController::ShowTutorialArrow(GameObject&, float) {}

void UIController::HideTutorialArrow() {}

}  // namespace tarnholt
