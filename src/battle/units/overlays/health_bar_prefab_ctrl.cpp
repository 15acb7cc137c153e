#include "battle/units/overlays/health_bar_prefab_ctrl.h"

#include <algorithm>

#include "battle/units/scene_item_base_ctrl.h"
#include "engine/ui/image.h"

namespace tarnholt {

namespace {

constexpr Vec2 SOLDIER_FILLER{0.23f, 0.026f};
constexpr Vec2 MACHINE_FILLER{0.6f, 0.04f};
constexpr float RIM = 0.012f;

}  // namespace

void HealthBarPrefabCtrl::SetData(const SceneItemBaseCtrl& unit) {
    _parent = &unit;
    const bool isMachine = unit.isBoss || unit.itemData->isVehicle || unit.itemData->isAttackBuilding;
    const Vec2 size = isMachine ? MACHINE_FILLER : SOLDIER_FILLER;
    fillerFullWidth = size.x;
    Frame->Object().size = size + 2 * RIM;
    Filler->Object().size = size;
    Filler->Object().position.x = -fillerFullWidth / 2;
    Filler->color = unit.isEnemy ? enemyColor : userColor;
    Refresh();
}

void HealthBarPrefabCtrl::Refresh() {
    const auto fullHealth = static_cast<float>(std::max(_parent->FullHealth(), 1));
    const float share = Clamp01(static_cast<float>(_parent->healthPoints) / fullHealth);
    Filler->Object().size.x = fillerFullWidth * share;
}

}  // namespace tarnholt
