/*
 * Times the attacks that come in runs: artillery, aircraft, bombers and buildings with a clock of
 * their own. An update starts a sequence when _IsRunDue, and the sequence waits out a random delay
 * before _OpenFire sets _isAttackStarted. From then on the update takes the shots, one _TakeShot
 * at a time, while the sequence only waits for _attackCycle to reach its limit. Buildings take no
 * shots here; their sequence changes the state and reports gas, and a cycle ends with
 * ResetAttackForBuilding.
 */
#include "battle/controller/scene_controller.h"
#include "battle/units/blast.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

constexpr int UNLIMITED_CYCLES = -1;
constexpr float AIM_SCATTER = 0.1f;
constexpr float STRAFE_MARK_TIME = 10;
constexpr float TRACER_TIME = 1;

}  // namespace

bool SceneItemAttackHelperCtrl::_HasShotsLeft() const {
    const int cycles = _parent->itemData->attackCycles;
    return cycles == UNLIMITED_CYCLES || _attackCycle < cycles;
}

bool SceneItemAttackHelperCtrl::_IsRunDue() const { return !_weaponSequence.IsRunning() && _HasShotsLeft(); }

Wait SceneItemAttackHelperCtrl::_StartDelay() const {
    return Seconds(Random::Rules().Float(_parent->itemData->attackStartTimeMin, _parent->itemData->attackStartTimeMax));
}

void SceneItemAttackHelperCtrl::_OpenFire() {
    _isAttackStarted = true;
    // A splash with a growth speed begins at nothing, and AttackForUserArtillery widens it frame
    // by frame; without one the full radius holds from the first shot.
    _radius = _parent->itemData->splashAttackRadiusSpeed > 0 ? 0 : _parent->itemData->splashAttackRadius;
}

Sequence SceneItemAttackHelperCtrl::_Fire() {
    const Data::SceneItemData& item = *_parent->itemData;
    _OpenFire();
    // With a hitSpeed of 0.5 and 6 cycles this sleeps for 3 seconds while the update takes the
    // shots; the loop below then waits for those still missing.
    co_await Seconds(item.hitSpeed * static_cast<float>(item.attackCycles));
    // Every shot waits for a frame, so the last ones can be a little late.
    while (_attackCycle < item.attackCycles && !_parent->isDestroyed) co_await NextFrame();
    _isAttackStarted = false;
}

void SceneItemAttackHelperCtrl::UpdateAttackForEnemyArtillery() {
    // An attack without a hitTime leaves no sequence running but keeps _isAttackStarted, so both
    // are checked, or it would be started again while it lasts.
    if (_IsRunDue() && !_isAttackStarted && _parent->IsLive()) _weaponSequence = StartSequence(_DoAttackForBuilding());
}

Sequence SceneItemAttackHelperCtrl::_DoAttackForBuilding() {
    const bool isGas = _parent->ItemId() == Data::SceneItemIDs::GAS;
    co_await _StartDelay();
    if (_parent->isDestroyed) co_return;
    _OpenFire();
    _parent->RenderHelper->SetState(Data::State::ATTACK);
    if (isGas) SceneController::instance->OnGasAttackStarted(_parent->isEnemy);
    // Without a time the attack lasts until it is reset.
    if (_parent->itemData->hitTime <= 0) co_return;

    co_await Seconds(_parent->itemData->hitTime);
    if (isGas) SceneController::instance->OnGasAttackEnded(_parent->isEnemy);
    ResetAttackForBuilding();
}

void SceneItemAttackHelperCtrl::ResetAttackForBuilding() {
    if (!_parent->isDestroyed) _parent->RenderHelper->SetState(Data::State::IDLE);
    // No shot counts the cycles of a building, so the reset does. Unload then clears
    // _isAttackStarted, which lets the next cycle begin.
    ++_attackCycle;
    Unload();
}

void SceneItemAttackHelperCtrl::UpdateAttackForUserArtillery() {
    if (_IsRunDue()) _weaponSequence = StartSequence(_DoAttackForUserArtillery());
    if (_isAttackStarted && _HasShotsLeft()) AttackForUserArtillery(_parent->GetPosition());
}

Sequence SceneItemAttackHelperCtrl::_DoAttackForUserArtillery() {
    co_await _StartDelay();
    if (!_parent->isDestroyed) co_await _Fire();
}

void SceneItemAttackHelperCtrl::AttackForUserArtillery(Vec3 point) {
    const float growth = _parent->itemData->splashAttackRadiusSpeed;
    if (growth > 0) _radius += Time::Delta() * growth;
    if (!_TakeShot()) return;

    const Vec3 scatter{Random::Rules().Float(0, _parent->attackRange / 2), 0, 0};
    // Effect and blast share one scatter, so the damage falls where the burst is seen.
    _parent->PlayAttackEffects(0, _parent->RenderHelper->GunPosition() + scatter);
    DoSplashAttackOnPoint(point + scatter, _radius, true);
}

void SceneItemAttackHelperCtrl::UpdateAttackForAircraft() {
    if (_IsRunDue()) _weaponSequence = StartSequence(_DoAirRun(STRAFING_RUN));
    if (_isAttackStarted && _HasShotsLeft() && _TakeShot()) AttackForAircraft(_NextAirAim());
}

void SceneItemAttackHelperCtrl::AttackForAircraft(Vec3 point) {
    const Vec3 muzzle = _parent->RenderHelper->GunPosition();
    ShowAttackEffects(*_parent->itemData, point, 0, STRAFE_MARK_TIME);
    SceneController::instance->ShowParticle("Trail01", muzzle, AngleOf(point - muzzle), TRACER_TIME);
    PlayAttackSound(*_parent->itemData);
    DoSplashAttackOnPoint(point, _radius, true);
}

void SceneItemAttackHelperCtrl::UpdateAttackForBomber() {
    if (_IsRunDue()) _weaponSequence = StartSequence(_DoAirRun(BOMBING_RUN));
    if (_isAttackStarted && _HasShotsLeft() && _TakeShot()) AttackForBomber(_NextAirAim());
}

void SceneItemAttackHelperCtrl::AttackForBomber(Vec3 point) {
    SceneController::instance->DropProjectile(_parent->itemData->linkedProjectile, _parent, point);
}

Sequence SceneItemAttackHelperCtrl::_DoAirRun(AirRun run) {
    const int cycles = _parent->itemData->attackCycles;
    // The run is laid out from where the aircraft is now, before the delay. At x = 5, facing 1,
    // with a lead of 2, a length of 8 and 4 cycles, the aim starts at 3 and steps by 2: 3, 5, 7,
    // 9.
    _airAim = _parent->GetPosition() - Vec3{_parent->Facing() * run.lead, 0, 0};
    _airAimStep = cycles > 0 ? _parent->Facing() * run.length / static_cast<float>(cycles) : 0;

    co_await _StartDelay();
    SoundController::instance->PlaySoundEffect("aircraft", false, 1);
    if (_parent->isDestroyed) co_return;
    _parent->RenderHelper->SetState(Data::State::ATTACK);
    co_await _Fire();

    co_await Seconds(run.leaveTime);
    _parent->Kill();
}

Vec3 SceneItemAttackHelperCtrl::_NextAirAim() {
    // The scatter is in height alone, and splash goes by x, so it changes how strafing looks but
    // not whom it hits.
    const Vec3 aim = _airAim + Vec3{0, Random::Cosmetic().Float(-AIM_SCATTER, AIM_SCATTER), 0};
    _airAim.x += _airAimStep;
    return aim;
}

}  // namespace tarnholt
