/*
 * Runs a unit's fighting frame by frame. Advance does nothing before the unit has entered, before
 * the war starts or during a pause; otherwise it sends special weapons to their own updates by
 * item id and the rest to UpdateAttackForUnit. There the timers move first, then targets are
 * sought, and _Engage passes them to Attack, which restarts the reload and either drops a
 * projectile or hits at once. The damage of a projectile is dealt in OnArrivedProjectile.
 * SetParent must come before the other calls, since they work through the parent.
 */
#include "battle/units/scene_item_attack_helper_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/blast.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "battle/units/targeting.h"
#include "core/item_ids.h"

namespace tarnholt {

namespace Id = Data::SceneItemIDs;

void SceneItemAttackHelperCtrl::SetParent(SceneItemBaseCtrl& unit) {
    _parent = &unit;
    Init();
}

void SceneItemAttackHelperCtrl::Init() {
    canAttack = true;
    isAttacking = onReload = onAttack = onCooldown = false;
    reloadTimer = attackTimer = cooldownTimer = 0;
    _attackRange = _parent->attackRange;

    Unload();
    _lastHitTime = 0;
    _radius = 0;
    _attackCycle = 0;
}

void SceneItemAttackHelperCtrl::Unload() {
    _weaponSequence.Stop();
    _isAttackStarted = false;
}

void SceneItemAttackHelperCtrl::Advance() {
    const SceneController& scene = *SceneController::instance;
    if (!_parent->finishedEntry || scene.isPaused || !scene.warStarted) return;
    // hitPoints is the strength handed to splash and shells; health is kept in healthPoints.
    if (_parent->isDestroyed || _parent->hitPoints <= 0) return;

    if (_parent->itemData->isTriggerItem) UpdateAttackForTriggerItems();
    switch (_parent->ItemId()) {
        case Id::GAS: return UpdateAttackForGas();
        case Id::USER_ARTILLERY: return UpdateAttackForUserArtillery();
        case Id::AIRCRAFT: return UpdateAttackForAircraft();
        case Id::GRANADE: return UpdateAttackForGranade();
        case Id::BOMBER: return UpdateAttackForBomber();
        default: return UpdateAttackForUnit();
    }
}

// Moves the three timers on by one frame. A burst is timed from its first shot: with a hitTime of
// 2 and a cooldownTime of 3, it ends after 2 seconds and a cooldown of about 3 follows. With no
// cooldownTime the next shot simply opens a new burst.
void SceneItemAttackHelperCtrl::_CheckAttackConditions() {
    const Data::SceneItemData& item = *_parent->itemData;
    const float elapsed = Time::Delta();
    if (onReload) {
        reloadTimer += elapsed;
        onReload = reloadTimer < item.hitSpeed;
    }
    // Read before the cooldown timer moves, so a cooldown that runs out in this frame allows a
    // shot only in the next.
    canAttack = !onReload && !onCooldown && item.itemId != Id::SPY_GIRL;
    if (onCooldown) {
        cooldownTimer += elapsed;
        onCooldown = cooldownTimer < item.cooldownTime;
    }
    if (!onAttack) return;
    attackTimer += elapsed;
    onAttack = attackTimer < item.hitTime;
    if (!onAttack && item.cooldownTime > 0) {
        onCooldown = true;
        cooldownTimer = 0;
    }
}

void SceneItemAttackHelperCtrl::UpdateAttackForUnit() {
    const Data::SceneItemData& item = *_parent->itemData;
    _CheckAttackConditions();
    if (!canAttack) {
        // Walkers are sent on between shots, while a fixed unit falls idle only in a cooldown, not
        // in each short reload.
        if (item.isWalkable) {
            _parent->WalkHelper->StartWalk();
        } else if (onCooldown && _parent->RenderHelper->GetCurrentState() != Data::State::IDLE) {
            _parent->RenderHelper->SetState(Data::State::IDLE);
        }
        return;
    }
    if (_parent->IsGuard() && !_parent->guardPositionReached) return;

    const bool isSplash = item.splashAttackRadius > 0;
    if (isSplash) {
        const UnitList targets = FindSplashTargets(*_parent, _parent->attackRange);
        if (!targets.empty()) return _Engage(targets, true);
    } else if (SceneItemBaseCtrl* target = ChooseTarget(*_parent, _attackRange)) {
        return _Engage({&target, 1}, false);
    }

    isAttacking = false;
    if (!_parent->isInTrench && item.isWalkable && (isSplash || item.runAndHit)) _parent->WalkHelper->StartWalk();
}

// Units with inTrenchAttack fire only from inside a trench; elsewhere the targets found are passed
// over.
void SceneItemAttackHelperCtrl::_Engage(std::span<SceneItemBaseCtrl* const> targets, bool isSplash) {
    if (_parent->isInTrench || !_parent->itemData->inTrenchAttack) Attack(targets, isSplash);
}

void SceneItemAttackHelperCtrl::Attack(std::span<SceneItemBaseCtrl* const> targets, bool isSplash) {
    isAttacking = true;
    _parent->WalkHelper->StopWalk();
    _parent->RenderHelper->SetState(Data::State::ATTACK);

    onReload = true;
    reloadTimer = 0;
    // Only the first shot of a burst resets its clock; if later ones did, steady fire could put
    // off the cooldown for ever.
    if (!std::exchange(onAttack, true)) attackTimer = 0;

    _parent->itemData->isProjectile ? _FireProjectile(targets) : _Hit(targets, isSplash);
}

// Expects at least one target. A weapon with attackTrenchOnly aims at the first target in a
// trench, failing that at the stage's first trench, and on a stage with no trenches at the first
// target.
void SceneItemAttackHelperCtrl::_FireProjectile(std::span<SceneItemBaseCtrl* const> targets) {
    SceneController& scene = *SceneController::instance;
    Vec3 aim = targets.front()->GetPosition();
    if (_parent->itemData->attackTrenchOnly) {
        const auto entrenched = std::ranges::find_if(targets, &SceneItemBaseCtrl::isInTrench);
        if (entrenched != targets.end()) {
            aim = (*entrenched)->GetPosition();
        } else if (scene.stage->TrenchCount() > 0) {
            aim = scene.stage->WaypointsHelper->Trenches.front();
        }
    }
    scene.DropProjectile(_parent->itemData->linkedProjectile, _parent, aim);
}

void SceneItemAttackHelperCtrl::_Hit(std::span<SceneItemBaseCtrl* const> targets, bool isSplash) {
    // A mine has left its slot by now, and the reward for a kill may be given that slot.
    const Handle<SceneItemBaseCtrl> attacker = _parent;
    if (isSplash) {
        const float x = _parent->currentPositionX;
        DealSplashDamage(targets, x, _parent->itemData->splashAttackRadius, _parent->hitPoints);
    } else {
        for (SceneItemBaseCtrl* target : targets) target->OnReceiveHit(*_parent);
    }
    if (attacker) attacker->PlayAttackEffects(_AimAt(targets));
}

// The effects point along the field, 0 for the player's side and 180 for the enemy's. Only a
// building with exactly one target turns its gun and gets a true angle.
float SceneItemAttackHelperCtrl::_AimAt(std::span<SceneItemBaseCtrl* const> targets) {
    if (!_parent->itemData->isAttackBuilding || targets.size() != 1) return _parent->isEnemy ? 180 : 0;

    const GameObject& target = *targets.front()->RenderHelper->RenderContainer;
    const float angle = AngleOf(target.WorldPosition() - _parent->RenderHelper->GunPosition());
    _parent->RenderHelper->SetGunTarget(target);
    return angle;
}

UnitList SceneItemAttackHelperCtrl::_GetOpponentsOnRadius(Vec3 point, float radius, bool includeAllUnits) const {
    return includeAllUnits ? FindAllInRadius(point.x, radius) : FindSideInRadius(!_parent->isEnemy, point.x, radius);
}

// Distance is judged by x alone, so the height of the point makes no difference to who is hit.
void SceneItemAttackHelperCtrl::DoSplashAttackOnPoint(Vec3 point, float radius, bool includeAllUnits) {
    DealSplashDamage(_GetOpponentsOnRadius(point, radius, includeAllUnits), point.x, radius, _parent->hitPoints);
}

void SceneItemAttackHelperCtrl::OnArrivedProjectile(Vec3 point) {
    LandShell(*_parent->itemData, _parent->hitPoints, point);
}

}  // namespace tarnholt
