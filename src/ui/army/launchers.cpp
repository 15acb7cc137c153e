#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowTroopsWindow(const std::string&) {}

void UIController::ShowTroopsWindowMini(int) {}

void UIController::ShowDeckWindow(int, Data::LocationType) {}

void UIController::ShowTruckWindow() {}

void UIController::PlayTroopsUpgradesTutorial() {}

void UIController::HideTroopsPreview() {}

}  // namespace tarnholt
