/*
 * Moves a unit along the stage's waypoints, one leg at a time. StartWalk stores the next point in
 * _targetPosition, Advance steps towards it each frame, and _OnArrived begins the next leg, passes
 * a trench or leaves the decision to OnReachedTrench. When no point is left, _OnEndOfPath can end
 * the war. SetParent has to come first, since the other methods read _parent, and both callbacks
 * must be set before the unit can reach a trench or a guard post.
 */
#include "battle/units/scene_item_walk_helper_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"
#include "engine/audio/audio_source.h"

namespace tarnholt {

namespace {

namespace Id = Data::SceneItemIDs;

constexpr float NO_GUARD_POST = 999999;
constexpr float SPEED_VARIATION = 0.1f;
constexpr float ARRIVAL_DISTANCE = 1e-5f;
/// What the player drops on the field stops this far from the end, so it cannot win by itself.
constexpr float DROPPED_ITEM_MARGIN = 0.5f;
constexpr float TRENCH_CROSSING_DIP = 0.05f;

StageItemBaseCtrl& Stage() { return *SceneController::instance->stage; }
const WaypointsHelperCtrl& Path() { return *Stage().WaypointsHelper; }

}  // namespace

void SceneItemWalkHelperCtrl::SetParent(SceneItemBaseCtrl& unit) {
    _parent = &unit;
    Init();
    // Set here and not in Init, so a later Init alone keeps the speed. A randomParameter of 0.5
    // adds 0.05 to it.
    _speed = unit.itemData->speed + unit.randomParameter * SPEED_VARIATION;
}

void SceneItemWalkHelperCtrl::Init() {
    StopWalkSound();
    walkStarted = false;
    _hasWalked = false;
    _isWalkPending = false;
    // Lies far behind the unit: facing 1 gives -999999, which the test in Advance takes as already
    // passed. A post must therefore be set after Init.
    guardPositionX = -_parent->Facing() * NO_GUARD_POST;
}

bool SceneItemWalkHelperCtrl::_CanWalk() const {
    return _parent->finishedEntry && !_parent->AttackHelper->onReload && _parent->IsLive() &&
           _parent->ItemId() != Id::AIRCRAFT;
}

void SceneItemWalkHelperCtrl::StartWalk() {
    if (walkStarted || !_CanWalk()) return;
    const std::optional<int> next = _NextPointIndex();
    if (!next) return _OnEndOfPath();

    _targetPosition = _TargetAt(*next);
    // Refuses a target that is not ahead: facing 1 at x = 3, a target at 2.5 gives -0.5. This also
    // holds a dropped item at its margin before the last point. While that point is still its next
    // one the difference is 0, so it does not get to _OnEndOfPath.
    if ((_targetPosition.x - _parent->currentPositionX) * _parent->Facing() <= 0) return;
    walkStarted = true;
    // A unit that cannot walk keeps walkStarted set, but Advance does not move it.
    if (!_parent->itemData->isWalkable) return;
    StartWalkSound();
    // Setting the state again would restart the stride at every waypoint.
    if (_parent->RenderHelper->GetCurrentState() != Data::State::WALK) {
        _parent->RenderHelper->SetState(Data::State::WALK);
    }
}

void SceneItemWalkHelperCtrl::StartWalkWhenReady() {
    // Worked out before the attempt. While it stays true, Advance calls this method again each
    // frame.
    _isWalkPending = !_CanWalk();
    StartWalk();
}

void SceneItemWalkHelperCtrl::StopWalk() {
    walkStarted = false;
    // A kept order has to go as well, or the next Advance could set the unit walking again.
    _isWalkPending = false;
    _parent->RenderHelper->SetState(Data::State::IDLE);
    StopWalkSound();
}

std::optional<int> SceneItemWalkHelperCtrl::_NextPointIndex() const {
    const int count = static_cast<int>(Path().Points.size());
    const int passed = Path().PositionToPointIndex(_parent->GetPosition(), _parent->isEnemy);
    // A unit that has not reached the path yet heads for its own end of it.
    const int next = _parent->isEnemy ? (passed < 0 ? count : passed) - 1 : passed + 1;
    return next >= 0 && next < count ? std::optional(next) : std::nullopt;
}

Vec3 SceneItemWalkHelperCtrl::_TargetAt(int pointIndex) const {
    const std::vector<Vec3>& points = Path().Points;
    Vec3 target = points[pointIndex];
    if (_parent->itemData->dragAndDrop && pointIndex + 1 == std::ssize(points)) target.x -= DROPPED_ITEM_MARGIN;
    // Keeps such a unit near the height of the point before the trench: if that lies at y = 1, the
    // target is at 0.95.
    if (_parent->itemData->walkAboveTrench && pointIndex > 0 && Path().IsPointIsTrench(pointIndex)) {
        target.y = points[pointIndex - 1].y - TRENCH_CROSSING_DIP;
    }
    return target;
}

void SceneItemWalkHelperCtrl::_OnEndOfPath() {
    SceneController& scene = *SceneController::instance;
    // Comes before the other tests, so the spy leaves the field even when the war is over, and its
    // arrival decides nothing.
    if (_parent->ItemId() == Id::SPY_GIRL) return _parent->Unload();
    if (!_hasWalked || !scene.IsWarRunning()) return;
    if (_parent->isEnemy) {
        scene.Defeated();
    } else if (_parent->itemData->crossBorder) {
        scene.Victory();
    }
}

void SceneItemWalkHelperCtrl::StartWalkSound() {
    // StartWalk comes here at every waypoint, and a sound that is still playing must not be
    // started a second time.
    if (_parent->itemData->walkSound.empty() || _IsWalkSoundPlaying()) return;
    walkSound = SoundController::instance->PlaySoundEffect(_parent->itemData->walkSound, true, 1);
    _walkClip = walkSound ? walkSound->clip() : nullptr;
}

void SceneItemWalkHelperCtrl::StopWalkSound() {
    if (_IsWalkSoundPlaying()) walkSound->Stop();
    walkSound = nullptr;
}

// Sources are handed out in turn, so this one may have moved on to another sound.
bool SceneItemWalkHelperCtrl::_IsWalkSoundPlaying() const {
    return walkSound && walkSound->isPlaying() && walkSound->clip() == _walkClip;
}

void SceneItemWalkHelperCtrl::Advance() {
    // Comes before the test of walkStarted, so that an order obeyed now already moves the unit in
    // this frame.
    if (_isWalkPending) StartWalkWhenReady();
    // A frame without time is left out, because _Step would set _hasWalked for a unit that has not
    // moved.
    if (!walkStarted || !_parent->itemData->isWalkable || Time::Delta() == 0) return;

    const bool arrived = _Step();
    if (_parent->ItemId() == Id::SPY_GIRL && !_parent->isEnemy &&
        _parent->currentPositionX >= SceneController::instance->spygirlTargetPosition.x) {
        // Returns at once, because planting the bomb unloads the unit.
        return _PlantTimeBomb();
    }
    if (arrived) _OnArrived();

    const float facing = _parent->Facing();
    // Multiplying by the facing lets one comparison serve both directions: facing -1, x = 3 has
    // passed a post at 4, since -3 >= -4. The callback comes again in each frame that the unit
    // walks on beyond its post.
    if (_parent->IsGuard() && _parent->currentPositionX * facing >= guardPositionX * facing) OnReachedGuardPosition();
}

bool SceneItemWalkHelperCtrl::_Step() {
    const Vec3 position = _parent->GetPosition();
    const Vec3 way = _targetPosition - position;
    const float distance = Length(way);
    const float stride = std::max(Time::Delta() * _speed, 0.f);
    // With 0.03 left and a stride of 0.032 the unit lands exactly on the target instead of
    // overshooting it. A distance of 0 also counts as arrival, so the division below never meets
    // it.
    const bool arrives = distance - stride < ARRIVAL_DISTANCE;

    _hasWalked = true;
    _parent->SetPosition(arrives ? _targetPosition : position + way * (stride / distance));
    return arrives;
}

void SceneItemWalkHelperCtrl::_OnArrived() {
    // Cleared first, because StartWalk refuses a unit that is already walking.
    walkStarted = false;
    const int trenchIndex = Path().PositionToTrenchIndex(_parent->GetPosition());
    if (trenchIndex < 0) {
        StartWalk();
    } else if (_PassesTrench(trenchIndex)) {
        _PassTrench(trenchIndex);
    } else {
        OnReachedTrench(trenchIndex);
    }
    // Covers each way of not going on: a refused start, the end of the path, or a callback that
    // keeps the unit in the trench.
    if (!walkStarted) StopWalk();
}

bool SceneItemWalkHelperCtrl::_PassesTrench(int trenchIndex) const {
    SceneController& scene = *SceneController::instance;
    const bool isEnemy = _parent->isEnemy;
    if (_parent->itemData->avoidTrench) return true;
    if (scene.IsBossFight() && !WaypointsHelperCtrl::IsPostAtRoadblock(trenchIndex, isEnemy)) return true;
    if (!isEnemy) return Stage().IsTrenchOpen(trenchIndex);

    // Enemies walk towards lower indices, so with the front at trench 2 they pass trench 3 even
    // when it is not open, and stop at 2 unless it is.
    const bool followsComputersFront = !_parent->itemData->runAndHit && scene.IsVersusAgainstComputer();
    return Stage().IsTrenchOpenEnemy(trenchIndex) ||
           (followsComputersFront && trenchIndex > Stage().occuppiedTrenchEnemy);
}

void SceneItemWalkHelperCtrl::_PassTrench(int trenchIndex) {
    SceneController& scene = *SceneController::instance;
    // Stores the new index and compares the old one in a single step, so passing the same trench
    // again sends no second message.
    const bool isNew = std::exchange(_parent->currentTrenchIndex, trenchIndex) != trenchIndex;
    if (isNew && scene.isOnMultiplayerMode && !_parent->isEnemy) {
        scene.Versus().EmitOpenTrenchUnit(_parent->instanceId, trenchIndex);
    }
    StartWalk();
}

/// The spy's way home is another unit's: one of the enemy's side, because those walk to the left.
void SceneItemWalkHelperCtrl::_PlantTimeBomb() {
    SceneController& scene = *SceneController::instance;
    if (auto* bomb = scene.DropTimeBomb(scene.spygirlTargetPosition)) bomb->SetLevel(_parent->itemLevel);
    scene.DropEnemy(Id::SPY_GIRL, _parent->GetPosition());
    // Comes last, since the level and the position are still read from this unit above.
    _parent->Unload();
}

}  // namespace tarnholt
