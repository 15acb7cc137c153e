#include "versus/versus_scene.h"

#include "ui/framework/ui_controller.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/local_game_window_ctrl.h"
#include "versus/windows/multiplayer_window_ctrl.h"
#include "versus/windows/pvp_window_ctrl.h"
#include "versus/windows/result_window_multiplayer_ctrl.h"

namespace tarnholt {

void AddVersus(GameObject& scene) {
    scene.AddChild("MultiplayerController").Add<MultiplayerController>();

    UIController& ui = *UIController::instance;
    ui.MultiplayerWindow = {"MultiplayerWindow", MultiplayerWindowCtrl::Build};
    ui.LocalGameWindow = {"LocalGameWindow", LocalGameWindowCtrl::Build};
    ui.PVPWindow = {"PVPWindow", PVPWindowCtrl::Build};
    ui.ResultWindowMultiplayer = {"ResultWindowMultiplayer", ResultWindowMultiplayerCtrl::Build};
}

}  // namespace tarnholt
