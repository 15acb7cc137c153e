/*
 * Once started, waits instantiationTime, then has the scene add the building at this object's
 * position and sets it attacking; with NO_BUILDING nothing is scheduled.
 */
#include "battle/units/attack_building_instantiator_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"

namespace tarnholt {

void AttackBuildingInstantiatorCtrl::OnStart() {
    if (buildingId != NO_BUILDING) Invoke(instantiationTime, [this] { _AddBuilding(); });
}

void AttackBuildingInstantiatorCtrl::_AddBuilding() {
    SceneController& scene = *SceneController::instance;
    _itemInstance = scene.AddAttackBuilding(buildingId, true, Object().WorldPosition());
    if (!_itemInstance) return;
    // The building arrives late, so it takes over the scene's current gas state.
    _itemInstance->ActivateMask(scene.isGasAttackEnemy);
    _itemInstance->RenderHelper->SetState(Data::State::ATTACK);
}

}  // namespace tarnholt
