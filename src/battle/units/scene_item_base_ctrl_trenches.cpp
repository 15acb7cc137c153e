/*
 * Decides where a unit stops and when it moves on between trenches and guard posts. _SetUpWalking
 * connects the walk helper's callbacks to the handlers here, which record the trench, stop or
 * resume walking and inform the stage. Guards aim at a post behind their side's front trench, and
 * when that front changes, _MoveGuardPost works out whether they have to advance.
 */
#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/tutorial/tutorial_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "core/config.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

constexpr float ENEMY_WAIT_TIME = 16;
constexpr float LEVELS_PER_SECOND_OF_WAIT = 12;

StageItemBaseCtrl& Stage() { return *SceneController::instance->stage; }

}  // namespace

void SceneItemBaseCtrl::_SetUpWalking() {
    // Without this, a reused unit would refuse a post at the trench that its earlier use was
    // assigned to. The new post is assigned only after SetParent, because it is written into the
    // walk helper.
    _targetGuardTrench = -1;
    WalkHelper->SetParent(*this);
    WalkHelper->OnReachedTrench = [this, enemy = isEnemy](int trenchIndex) {
        enemy ? OnEnemyUnitReachedTrench(trenchIndex) : OnUserUnitReachedTrench(trenchIndex);
    };
    WalkHelper->OnReachedGuardPosition = [this] { OnUnitReachedGuardPosition(); };
    if (IsGuard()) isEnemy ? AssignNewGuardDistanceEnemy() : AssignNewGuardDistance();
}

void SceneItemBaseCtrl::OpenTrench() {
    isInTrench = false;
    WalkHelper->StartWalk();
}

void SceneItemBaseCtrl::OnUserUnitReachedTrench(int trenchIndex) {
    currentTrenchIndex = trenchIndex;
    isInTrench = true;
    // A unit that runs and hits halts in the trench, while a guard walks on to its post.
    itemData->runAndHit ? WalkHelper->StopWalk() : WalkHelper->StartWalk();
    Stage().OnUserUnitReachedTrench(this);
}

void SceneItemBaseCtrl::OnEnemyUnitReachedTrench(int trenchIndex) {
    currentTrenchIndex = trenchIndex;
    isInTrench = true;
    WalkHelper->StopWalk();
    Stage().OnEnemyUnitReachedTrench(this);

    // Without the enemy AI, nobody orders the unit on: it has to decide for itself.
    if (__Config::newAISystem || TutorialController::instance->isTutorialPlaying) return;
    StartSequence(_OnEnemyUnitReachedTrench());
    if (isBoss) SceneController::instance->Defeated();
}

Sequence SceneItemBaseCtrl::_OnEnemyUnitReachedTrench() {
    const Data::MissionItemData* mission = Stage().missionData;
    co_await Seconds(mission ? Random::Rules().Float(mission->waitTimeMin, mission->waitTimeMax) : 0);
    // The unit may have died during the wait, so this is checked afterwards. Units that attack
    // from the trench stay in it.
    if (!isDestroyed && !itemData->inTrenchAttack) OpenCurrentTrenchAndTriggerWalk();
}

void SceneItemBaseCtrl::OpenCurrentTrenchAndTriggerWalk() {
    // The trench opens only when it holds more enemies than stationary ones: with 3 against 2 this
    // unit leaves, with 2 against 2 it stays.
    if (Stage().GetUnitsCountEnemy(currentTrenchIndex) > Stage().GetStationaryUnitsCount(currentTrenchIndex)) {
        OpenTrench();
    }
}

float SceneItemBaseCtrl::GetEnemyWaitTime() const {
    const auto [level, difficulty] = SceneController::instance->GetEnemyStrength();
    // At level 24 and difficulty 3 the wait is 16 - 2 - 3 = 11.
    return ENEMY_WAIT_TIME - static_cast<float>(level) / LEVELS_PER_SECOND_OF_WAIT - static_cast<float>(difficulty);
}

void SceneItemBaseCtrl::OnUnitReachedGuardPosition() {
    WalkHelper->StopWalk();
    guardPositionReached = true;
    if (itemData->inTrenchAttack) isInTrench = true;
}

void SceneItemBaseCtrl::OnOccuppiedNewTrench() {
    if (IsGuard() && AssignNewGuardDistance()) WalkHelper->StartWalkWhenReady();
}

void SceneItemBaseCtrl::OnOccuppiedNewTrenchEnemy() {
    if (IsGuard() && AssignNewGuardDistanceEnemy()) WalkHelper->StartWalkWhenReady();
}

// While the player's side has no trench, its guards take their post at trench 0. The enemy's index
// is capped at the last trench in the same way.
bool SceneItemBaseCtrl::AssignNewGuardDistance() { return _MoveGuardPost(std::max(Stage().occuppiedTrench, 0), 1); }

bool SceneItemBaseCtrl::AssignNewGuardDistanceEnemy() {
    return _MoveGuardPost(std::min(Stage().occuppiedTrenchEnemy, Stage().TrenchCount() - 1), -1);
}

bool SceneItemBaseCtrl::_MoveGuardPost(int trenchIndex, float facing) {
    if (trenchIndex == _targetGuardTrench || trenchIndex < 0 || trenchIndex >= Stage().TrenchCount()) return false;
    const float x = Stage().WaypointsHelper->Trenches[trenchIndex].x - facing * itemData->guardDistance;
    // Multiplying by the facing lets one comparison serve both sides. With the trench at 10 and a
    // guard distance of 2, the player's post is at 8 and the enemy's at 12. An enemy post moving
    // from 12 to 7 passes, since -7 is greater than -12; a move back is refused.
    if (x * facing <= WalkHelper->guardPositionX * facing) return false;

    WalkHelper->guardPositionX = x;
    _targetGuardTrench = trenchIndex;
    guardPositionReached = false;
    return true;
}

}  // namespace tarnholt
