/*
 * Opens the campaign's windows for the rest of the UI. Each launcher makes an options object,
 * fills in what the window is about, and passes it on with the window's name and Build function.
 * The options are filled before the window is shown, because a window may read them as soon as it
 * receives them.
 */
#include "battle/tutorial/tutorial_controller.h"
#include "ui/campaign/campaign_lobby_window_ctrl.h"
#include "ui/campaign/mission_loading_window_ctrl.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/campaign/new_rank_window_ctrl.h"
#include "ui/campaign/pause_window_ctrl.h"
#include "ui/campaign/result_window_ctrl.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

// Missions and locations are two modes of one window. Both use the same name and Build function
// and differ only in this flag.
void ShowMap(bool isLocationsMode) {
    const auto options =
        MakeOptions<MissionsWindowOptions>(Show::BG | Show::NAVIGATION | Show::CASH | Show::FUEL, "missions_window");
    options->isLocationsMode = isLocationsMode;
    WindowController::instance->ShowWindow({"MissionsWindow", MissionsWindowCtrl::Build}, options);
}

}  // namespace

void UIController::ShowMissionsWindow() { ShowMap(false); }

void UIController::ShowLocationsWindow() { ShowMap(true); }

void UIController::ShowCampaignLobbyWindow(int mission, Data::LocationType locationType) {
    const auto options =
        MakeOptions<CampaignLobbyWindowOptions>(Show::OVER | Show::NAVIGATION, "campaign_lobby_window");
    options->mission = mission;
    options->locationType = locationType;
    _Show({"CampaignLobbyWindow", CampaignLobbyWindowCtrl::Build}, options);
}

void UIController::ShowMissionLoadingWindow(int mission) {
    const auto options = MakeOptions<MissionLoadingWindowOptions>(Show::BG, "mission_loading_window");
    options->mission = mission;
    _Show({"MissionLoadingWindow", MissionLoadingWindowCtrl::Build}, options);
}

void UIController::ShowPauseWindow() {
    // A tutorial cannot be paused, so the request is dropped without a window.
    if (TutorialController::instance->isTutorialPlaying) return;
    _Show({"PauseWindow", PauseWindowCtrl::Build}, MakeOptions(Show::PLAIN, "pause_window"));
}

void UIController::ShowResultWindow(bool victory) {
    const auto options = MakeOptions<ResultWindowOptions>();
    options->victory = victory;
    _Show({"ResultWindow", ResultWindowCtrl::Build}, options);
}

void UIController::ShowNewRankWindow(int level) {
    const auto options = MakeOptions<NewLevelWindowOptions>(Show::OVER);
    // The level travels in the options, so the window need not look up which rank was gained.
    options->level = level;
    _Show({"NewRankWindow", NewRankWindowCtrl::Build}, options);
}

}  // namespace tarnholt
