/*
 * Handles the weapons that go off where they stand: trigger items, grenades and gas. Trigger items
 * and grenades meet in ExplosionAtPosition, which strikes both sides once, and then unload the
 * unit; gas strikes again and again through _TakeShot until its hitTime is over. _isAttackStarted
 * marks a grenade or gas cloud already begun, so that its opening steps are not repeated every
 * frame.
 */
#include <algorithm>

#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/targeting.h"
#include "core/item_ids.h"

namespace tarnholt {

namespace {

constexpr double GRENADE_FUSE = 0.3;

}  // namespace

// Uses up the shot it allows, by restarting the wait and counting a cycle, so it belongs after all
// other conditions.
bool SceneItemAttackHelperCtrl::_TakeShot() {
    if (Time::Now() - _lastHitTime < _parent->itemData->hitSpeed) return false;
    _lastHitTime = Time::Now();
    ++_attackCycle;
    return true;
}

void SceneItemAttackHelperCtrl::UpdateAttackForTriggerItems() {
    if (!IsOpponentNear(*_parent, _attackRange)) return;
    ExplosionAtPosition(_parent->GetPosition());
    _parent->Unload();
}

void SceneItemAttackHelperCtrl::ExplosionAtPosition(Vec3 point) {
    _parent->PlayAttackEffects(0, _parent->RenderHelper->GunPosition());
    DoSplashAttackOnPoint(point, _parent->itemData->splashAttackRadius, true);
    if (_parent->ItemId() == Data::SceneItemIDs::TIME_BOMB || _parent->ItemId() == Data::SceneItemIDs::MINE) {
        CameraController::instance->ShakeCamera();
    }
}

void SceneItemAttackHelperCtrl::UpdateAttackForGranade() {
    if (!std::exchange(_isAttackStarted, true)) _weaponSequence = StartSequence(_DoAttackForGranade());
}

Sequence SceneItemAttackHelperCtrl::_DoAttackForGranade() {
    co_await Seconds(GRENADE_FUSE);
    AttackForGranade(_parent->GetPosition());
    CameraController::instance->ShakeCamera();
    _parent->Unload();
}

void SceneItemAttackHelperCtrl::AttackForGranade(Vec3 point) {
    _radius = _parent->itemData->splashAttackRadius;
    ExplosionAtPosition(point);
}

void SceneItemAttackHelperCtrl::UpdateAttackForGas() {
    SceneController& scene = *SceneController::instance;
    if (!std::exchange(_isAttackStarted, true)) {
        _attackStartTime = Time::Now();
        _parent->RenderHelper->SetState(Data::State::ATTACK);
        scene.OnGasAttackStarted(_parent->isEnemy);
    }
    if (Time::Now() - _attackStartTime >= _parent->itemData->hitTime) {
        _parent->Kill();
        _isAttackStarted = false;
        scene.OnGasAttackEnded(_parent->isEnemy);
        return;
    }

    _radius += Time::Delta() * _parent->itemData->splashAttackRadiusSpeed;
    if (!_TakeShot()) return;
    // With an attackRange of 4 and a growth of 1 a second, the reach is 0.5 after half a second
    // and stays at 2 once two seconds have passed.
    const float reach = std::max(std::min(_radius, _parent->attackRange / 2), 0.f);
    for (SceneItemBaseCtrl* unit : _GetOpponentsOnRadius(_parent->GetPosition(), reach, true)) {
        // Gas harms its own side too, but passes over units whose initial shield still holds.
        if (unit->itemData->isAttackableByUnits && unit->initialShieldEnded) unit->OnReceiveHit(*_parent);
    }
}

}  // namespace tarnholt
