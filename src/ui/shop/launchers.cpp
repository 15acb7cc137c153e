#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowShopWindow(int, const std::string&) {}

void UIController::ShowInternalPurchaseWindow(const std::vector<int>&) {}

bool UIController::CloseInternalPurchaseWindow() { return false; }

void UIController::ShowPurchaseItemWindow(int) {}

bool UIController::RefreshShopWindow() { return false; }

RowTemplate UIController::GetShopItemTemplateByName(std::string_view) { return {}; }

}  // namespace tarnholt
