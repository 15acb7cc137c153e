/*
 * Puts the versus controller into the scene and tells the UI how to build the four versus windows.
 * AddVersus adds both components to one child object, and VersusWindows does its part later, when
 * it is created.
 */
#include "versus/versus_scene.h"

#include "ui/framework/ui_controller.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/local_game_window_ctrl.h"
#include "versus/windows/multiplayer_window_ctrl.h"
#include "versus/windows/pvp_window_ctrl.h"
#include "versus/windows/result_window_multiplayer_ctrl.h"

namespace tarnholt {
namespace {

/// Waits for its creation, because a scene is built before any of its controllers exists.
class VersusWindows : public Component {
    void OnCreate() override {
        // The UI controller must have set its instance by now, as it is used without a check.
        UIController& ui = *UIController::instance;
        // Each entry pairs a name with a build function; no window is built here.
        ui.MultiplayerWindow = {"MultiplayerWindow", MultiplayerWindowCtrl::Build};
        ui.LocalGameWindow = {"LocalGameWindow", LocalGameWindowCtrl::Build};
        ui.PVPWindow = {"PVPWindow", PVPWindowCtrl::Build};
        ui.ResultWindowMultiplayer = {"ResultWindowMultiplayer", ResultWindowMultiplayerCtrl::Build};
    }
};

}  // namespace

void AddVersus(GameObject& scene) {
    GameObject& versus = scene.AddChild("MultiplayerController");
    versus.Add<MultiplayerController>();
    versus.Add<VersusWindows>();
}

}  // namespace tarnholt
