#include "ui/framework/ui_controller.h"
#include "battle/controller/scene_controller.h"

namespace tarnholt {

void UIController::ShowMissionsWindow() {}

void UIController::ShowLocationsWindow() {}

void UIController::ShowCampaignLobbyWindow(int, Data::LocationType) {}

void UIController::ShowMissionLoadingWindow(int) { Invoke(2, [] { SceneController::instance->OnMissionLoaded(); }); }

void UIController::ShowPauseWindow() {}

void UIController::ShowResultWindow(bool) {}

void UIController::ShowNewRankWindow(int) {}

}  // namespace tarnholt
