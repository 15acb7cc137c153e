#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/game_overlay_window_ctrl.h"

namespace tarnholt {
namespace {

/// `filmTime` is how far the picture's film has run.
WindowScene Lesson(std::string name, std::string caption, std::string description, std::string imageName,
                   double filmTime) {
    return {"tutorial_" + name, [=](Driver& driver) {
                EnterBattle(driver, 3);
                UIController::instance->ShowTutorialWindow(caption, description, imageName, {});
                driver.Wait(filmTime);
            }};
}

void Hint(Driver& driver) {
    EnterBattle(driver, 3);
    UIController::instance->ShowTutorialMessageWindow("Gather your men in a trench, then send them forward together!",
                                                      0);
    UIController::instance->ShowTutorialArrow(*GameOverlayWindowCtrl::instance->FindItemButton(56), 0);
}

}  // namespace

WindowScenes TutorialScenes() {
    return {
        Lesson("hello", "Hello Commander", "You will command our troops to assault against enemy trenches!", "", 0),
        Lesson("courage", "Courage Points", "Courage accumulates automatically. \nSpend it to hire units.",
               "courage_resource_thumb", 1.8),
        Lesson("drag", "Drag 'n' Drop", "Try to destroy enemy with granade!", "drag_n_drop_thumb", 0.8),
        Lesson("rage", "Rage Points", "Destroy enemies and gain rage!", "rage_points_resource_thumb", 1),
        Lesson("swipe", "Swipe", "Swipe the screen to view the whole battlefield!", "swipe_thumb", 0.4),
        {"tutorial_hint", Hint},
    };
}

}  // namespace tarnholt
