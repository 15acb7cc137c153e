/*
 * Turns a landing shell into sound, effects, damage and a camera shake. LandShell runs these in
 * turn, with DealSplashDamage applying SplashDamage to each unit found around the point.
 */
#include "battle/units/blast.h"

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/targeting.h"
#include "core/sound/sound_controller.h"

namespace tarnholt {

float SplashDamage(int hitPoints, float distance, float radius) {
    // With 100 hit points and radius 2, distance 0.5 gives 75; distance 3 is clamped to 0 rather
    // than going negative. The radius check also prevents a division by zero.
    return radius > 0 ? Clamp01(1 - std::abs(distance) / radius) * static_cast<float>(hitPoints) : 0;
}

void DealSplashDamage(std::span<SceneItemBaseCtrl* const> units, float x, float radius, int hitPoints) {
    if (radius <= 0) return;
    for (SceneItemBaseCtrl* unit : units) {
        // A listed unit beyond the radius still receives a hit, of 0.
        if (unit->initialShieldEnded) unit->OnReceiveHit(SplashDamage(hitPoints, x - unit->currentPositionX, radius));
    }
}

void PlayAttackSound(const Data::SceneItemData& weapon) {
    SoundController::instance->PlaySoundEffect(weapon.attackSound, false, weapon.attackSoundVolume);
}

void ShowAttackEffects(const Data::SceneItemData& weapon, Vec3 point, float angle, float time) {
    for (const std::string& name : weapon.attackFXs) SceneController::instance->ShowParticle(name, point, angle, time);
}

void LandShell(const Data::SceneItemData& weapon, int hitPoints, Vec3 point) {
    PlayAttackSound(weapon);
    ShowAttackEffects(weapon, point, 0, EFFECT_OWN_TIME);
    const float radius = weapon.splashAttackRadius;
    DealSplashDamage(FindAllInRadius(point.x, radius), point.x, radius, hitPoints);
    CameraController::instance->ShakeCamera();
}

}  // namespace tarnholt
