#pragma once

#include <span>

#include "core/definitions/scene_item_data.h"
#include "engine/base/geometry.h"

// What an attack does where it lands. None of it needs the attacker, who may be gone by then.
namespace tarnholt {

class SceneItemBaseCtrl;

/// As an effect's time: as long as its template says.
constexpr float EFFECT_OWN_TIME = -1;

/// Full damage at the centre and none at the rim; none at all without a radius.
float SplashDamage(int hitPoints, float distance, float radius);
/// Spares the units that are still under their initial shield.
void DealSplashDamage(std::span<SceneItemBaseCtrl* const> units, float x, float radius, int hitPoints);

void PlayAttackSound(const Data::SceneItemData& weapon);
void ShowAttackEffects(const Data::SceneItemData& weapon, Vec3 point, float angle, float time);

/// A shell of that weapon explodes, among friend and foe.
void LandShell(const Data::SceneItemData& weapon, int hitPoints, Vec3 point);

}  // namespace tarnholt
