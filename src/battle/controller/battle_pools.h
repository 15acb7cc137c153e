#pragma once

#include "battle/effects/particle_item_ctrl.h"
#include "battle/effects/projectile_ctrl.h"
#include "battle/figures/scene_item_prefab_ctrl.h"
#include "battle/figures/scene_item_sprite_ctrl.h"
#include "battle/pools/named_pools.h"
#include "battle/units/overlays/scene_item_ui_ctrl.h"
#include "battle/units/overlays/text_room.h"

namespace tarnholt {

/// The battle controller's pools that are found by name, kept apart so that its header stays light.
struct BattlePools {
    NamedPools<SceneItemPrefabCtrl> sceneItemPrefabsPoolers;
    NamedPools<SceneItemSpriteCtrl> sceneItemSpritesPoolers;
    NamedPools<SceneItemUICtrl> sceneItemUIPooler;
    NamedPools<ParticleItemCtrl> particlesPooler;
    NamedPools<ProjectileCtrl> projectilesPooler;
    /// Where the texts taken from the overlay pool rise.
    TextRoom risingTexts;
};

}  // namespace tarnholt
