#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowProfileWindow() {}

void UIController::ShowLoginWindow() {}

}  // namespace tarnholt
