/*
 * Hands a finished overlay to the scene controller, which pools it.
 */
#include "battle/units/overlays/scene_item_ui_ctrl.h"

#include "battle/controller/scene_controller.h"

namespace tarnholt {

void SceneItemUICtrl::Return() { SceneController::instance->ReturnSceneItemUI(this); }

}  // namespace tarnholt
