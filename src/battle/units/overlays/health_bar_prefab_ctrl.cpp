#include "battle/units/overlays/health_bar_prefab_ctrl.h"

#include <algorithm>

#include "battle/units/scene_item_base_ctrl.h"
#include "engine/ui/image.h"

namespace tarnholt {

namespace {

constexpr float SOLDIER_WIDTH = 0.26f;
constexpr float MACHINE_WIDTH = 0.6f;
constexpr float FILLER_HEIGHT = 0.04f;
constexpr float RIM = 0.015f;

}  // namespace

void HealthBarPrefabCtrl::SetData(const SceneItemBaseCtrl& unit) {
    _parent = &unit;
    const bool isMachine = unit.isBoss || unit.itemData->isVehicle || unit.itemData->isAttackBuilding;
    fillerFullWidth = isMachine ? MACHINE_WIDTH : SOLDIER_WIDTH;
    Frame->Object().size = {fillerFullWidth + 2 * RIM, FILLER_HEIGHT + 2 * RIM};
    Filler->Object().position.x = -fillerFullWidth / 2;
    Filler->color = unit.isEnemy ? enemyColor : userColor;
    Refresh();
}

void HealthBarPrefabCtrl::Refresh() {
    const auto fullHealth = static_cast<float>(std::max(_parent->FullHealth(), 1));
    const float share = Clamp01(static_cast<float>(_parent->healthPoints) / fullHealth);
    Filler->Object().size = {fillerFullWidth * share, FILLER_HEIGHT};
}

}  // namespace tarnholt
