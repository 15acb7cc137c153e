#include "battle/controller/scene_controller.h"
#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/local_game_window_ctrl.h"

namespace tarnholt {
namespace {

using Data::MultiplayerMode;

constexpr auto DEVELOPMENT = Data::ENVIRONMENT::DEVELOPMENT;
constexpr const char* RIVAL = "Otto von Brandt";

void OpenEntry(Driver& driver) { driver.Tap("MultiplayerButton"); }

void Challenge(Driver& driver) {
    OpenEntry(driver);
    driver.Tap("NPCButton");
}

void OpenLobby(Driver&) {
    MainMenuWindowCtrl::instance->Close();
    UIController::instance->ShowLocalGameWindow();
}

void FindHosts(Driver& driver) {
    OpenLobby(driver);
    ServerDiscovery::instance->connections = {{{"10.0.0.2", 9999, RIVAL}, 60}, {{"10.0.0.3", 9999, "Ada"}, 60}};
    ServerDiscovery::instance->RebuildConnectionList();
}

void Host(Driver& driver) {
    OpenLobby(driver);
    driver.Tap("HostButton");
}

void Join(Driver& driver) {
    FindHosts(driver);
    driver.Tap("JoinButton");
}

/// Only a transport could lead here, so the battle is told by hand that it is a networked one.
void Fight(Driver& driver, MultiplayerMode mode) {
    Join(driver);
    MultiplayerController::instance->mode = mode;
    MultiplayerController::instance->StartGame();
    SceneController::instance->isOnMultiplayerMode = true;
    driver.Wait(5);
}

void ShowResult(Driver& driver, MultiplayerMode mode, bool victory) {
    Fight(driver, mode);
    SceneController::instance->totalExpense = 1240;
    SceneController::instance->deathCount = 37;
    SceneController::instance->Hud().CloseHud();
    UIController::instance->ShowMultiplayerResultWindow(victory);
}

}  // namespace

WindowScenes VersusScenes() {
    return {
        {"versus_entry", OpenEntry, {}, DEVELOPMENT},
        {"versus_entry_matched", Challenge, {}, DEVELOPMENT},
        {"versus_notice", [](Driver& driver) { driver.Tap("PVPButton"); }},
        {"versus_lobby_looking", OpenLobby},
        {"versus_lobby_hosts", FindHosts},
        {"versus_lobby_hosting", Host},
        {"versus_lobby_joined", Join},
        {"versus_hud", [](Driver& driver) { Fight(driver, MultiplayerMode::ONLINE); }},
        {"versus_result_victory", [](Driver& driver) { ShowResult(driver, MultiplayerMode::LOCAL_WIFI, true); }},
        {"versus_result_defeat", [](Driver& driver) { ShowResult(driver, MultiplayerMode::ONLINE, false); }},
    };
}

}  // namespace tarnholt
