#include "ui/framework/ui_controller.h"

namespace tarnholt {

void UIController::ShowGameOverlayWindow() {}

void UIController::ShowBoosterPackPurchaseWindow(int, Callback) {}

void UIController::OnMissionLoaded() { ShowGameOverlayWindow(); BG->SetActive(false); }

void UIController::OnMissionUnloaded() { BG->SetActive(true); }

void UIController::OnUnitReachedTrench(SceneItemBaseCtrl&) {}

GameObject& UIController::CreateBoosterPackItem(GameObject& parent, int, int) { return parent.AddChild("BoosterPackItem"); }

GameObject& UIController::CreateMessageLogItem(GameObject& parent, const std::string&, Color) { return parent.AddChild("MessageLogItem"); }

}  // namespace tarnholt
