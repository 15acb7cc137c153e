#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowSettingsWindow() {}

void UIController::ShowTestSuiteWindow() {}

}  // namespace tarnholt
