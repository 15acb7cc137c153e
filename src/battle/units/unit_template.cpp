/*
 * Assembles a unit on the given root: the base controller, its helpers, the containers they use
 * and two visibility detectors. It connects the unit to its helpers but does not call their
 * SetParent.
 */
#include "battle/units/unit_template.h"

#include "battle/figures/visiblity_detector_ctrl.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/scene_item_special_helper_ctrl.h"
#include "battle/units/scene_item_ui_helper_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"

namespace tarnholt {

SceneItemBaseCtrl& BuildUnit(GameObject& root) {
    auto& unit = root.Add<SceneItemBaseCtrl>();
    unit.RenderHelper = &root.Add<SceneItemRenderHelperCtrl>();
    unit.UIHelper = &root.Add<SceneItemUIHelperCtrl>();
    unit.WalkHelper = &root.Add<SceneItemWalkHelperCtrl>();
    unit.AttackHelper = &root.Add<SceneItemAttackHelperCtrl>();
    unit.SpecialHelper = &root.Add<SceneItemSpecialHelperCtrl>();
    // Needs the helpers from above, which own these pointers. The UI helper's Init writes to
    // UIContainer without a null test, so the container must exist by then.
    unit.RenderHelper->RenderContainer = &root.AddChild("RenderContainer");
    unit.UIHelper->UIContainer = &root.AddChild("UIContainer");
    for (const bool left : {true, false}) root.Add<VisiblityDetectorCtrl>(unit, left);
    return unit;
}

}  // namespace tarnholt
