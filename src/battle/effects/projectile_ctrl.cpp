/*
 * Carries a pooled projectile from its launch to its landing. SetData resets it and starts a
 * sequence that waits, launches it and then turns on trails and sound. Meanwhile Update moves it
 * along x and takes the height from _PointAt until timeOfArrival, when OnArrived passes on the hit
 * and schedules the return to the pool. The flag projectileStarted gates Update, so nothing moves
 * before the launch or after the landing.
 */
#include "battle/effects/projectile_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/units/blast.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"

namespace tarnholt {

namespace {

constexpr double TRAIL_DELAY = 0.1;
constexpr double LINGER_TIME = 5;
constexpr float LAUNCH_VOLUME = 0.5f;
// A shorter step gives no dependable direction, so the sprite keeps its last angle.
constexpr float SHORTEST_TURNING_STEP = 0.00001f;

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetComponentEnabled(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace

void ProjectileCtrl::SetData(const Data::ProjectileItemData& record, SceneItemBaseCtrl& shooter, Vec3 aim) {
    SetData(record, shooter.RenderHelper->GunPosition(), aim);
    // These come after the other overload, which clears parent and _weapon.
    parent = &shooter;
    _weapon = shooter.itemData;
    _hitPoints = shooter.hitPoints;
}

void ProjectileCtrl::SetData(const Data::ProjectileItemData& record, Vec3 launchPoint, Vec3 aim) {
    projectileItem = &record;
    parent = nullptr;
    _weapon = nullptr;
    target = aim;
    Object().SetWorldPosition(launchPoint);

    _EnableTrails(false);
    _ShowInFlight(false);
    SetActive(SmokeTrailParticle, false);
    // Ends a launch sequence left from an earlier use of this pooled object, which would otherwise
    // fire it a second time.
    StopAllSequences();
    StartSequence(_WaitAndFire());
}

Sequence ProjectileCtrl::_WaitAndFire() {
    co_await Seconds(projectileItem->entryTime);
    _Launch();

    co_await Seconds(TRAIL_DELAY);
    _EnableTrails(true);
    SoundController::instance->PlaySoundEffect(projectileItem->attackSound, false, LAUNCH_VOLUME);
}

void ProjectileCtrl::_Launch() {
    // The shooter may have moved during the entry time, so the muzzle is read again. If he has
    // left the field, the point from SetData stands.
    if (_IsShooterOnField()) Object().SetWorldPosition(parent->RenderHelper->GunPosition());
    startPosition = Object().WorldPosition();
    const float speed = projectileItem->speed;
    // Only the horizontal distance counts: 6 units at speed 3 take 2 seconds, however high the
    // arc. With no speed the projectile arrives at its next update that has a time step.
    timeOfArrival = Time::Now() + (speed > 0 ? std::abs(target.x - startPosition.x) / speed : 0);

    if (sprite) sprite->rotation = 0;
    // Looks one frame ahead, so that the sprite already points along the path when it is first
    // shown.
    _TurnAlong(_PointAt(MoveTowards(startPosition.x, target.x, speed * Time::Delta())) - startPosition);
    _ShowInFlight(true);
    SetActive(SmokeTrailParticle, true);
}

void ProjectileCtrl::Update() {
    if (!projectileStarted || Time::Delta() == 0) return;
    const Vec3 from = Object().WorldPosition();
    const Vec3 to = _PointAt(MoveTowards(from.x, target.x, projectileItem->speed * Time::Delta()));
    _TurnAlong(to - from);
    Object().SetWorldPosition(to);
    if (Time::Now() >= timeOfArrival) OnArrived();
}

Vec3 ProjectileCtrl::_PointAt(float x) const {
    const float distance = target.x - startPosition.x;
    // A target straight above or below has no horizontal distance to divide by, so the share is 1
    // and the point is at the target's height.
    const float share = distance == 0 ? 1 : Clamp01((x - startPosition.x) / distance);
    // Zero at both ends and the full height halfway. With a height of 2, a quarter of the way
    // gives 4 * 2 * 0.25 * 0.75 = 1.5.
    const float arc = 4 * projectileItem->height * share * (1 - share);
    return {x, Lerp(startPosition.y, target.y, share) + arc, startPosition.z};
}

void ProjectileCtrl::_TurnAlong(Vec3 step) {
    if (sprite && projectileItem->alignWithDirection && Length(step) >= SHORTEST_TURNING_STEP) {
        sprite->rotation = AngleOf(step);
    }
}

void ProjectileCtrl::OnArrived() {
    // Also clears projectileStarted, so Update cannot report the arrival again during the linger
    // time.
    _ShowInFlight(false);
    Invoke(LINGER_TIME, [this] { SceneController::instance->ReturnProjectile(this); });
    // A shooter on the field handles the hit himself. Otherwise the weapon and hit points kept by
    // SetData stand in for him, and a projectile fired without a shooter does nothing.
    if (_IsShooterOnField()) {
        parent->AttackHelper->OnArrivedProjectile(target);
        _RestThrower();
    } else if (_weapon) {
        LandShell(*_weapon, _hitPoints, target);
    }
}

/// Only a thrower who is still in the pose: one who has fallen or walked on since keeps his state.
void ProjectileCtrl::_RestThrower() const {
    if (!parent || parent->ItemId() != Data::SceneItemIDs::GRANADE_INFANTRY) return;
    if (parent->RenderHelper->GetCurrentState() == Data::State::ATTACK) {
        parent->RenderHelper->SetState(Data::State::IDLE);
    }
}

void ProjectileCtrl::_ShowInFlight(bool shown) {
    projectileStarted = shown;
    SetComponentEnabled(animator, shown);
    SetActive(sprite, shown);
    SetActive(Particles, shown);
}

void ProjectileCtrl::_EnableTrails(bool enabled) {
    SetComponentEnabled(SmokeTrail, enabled);
    SetComponentEnabled(SmokeTrailSmall, enabled);
}

// A unit can still exist after it has left the field, so the handle alone is not enough and the
// object must be active too.
bool ProjectileCtrl::_IsShooterOnField() const { return parent && parent->Object().IsActiveSelf(); }

}  // namespace tarnholt
