/*
 * Runs gas attacks and the masks that answer them, for both sides. A mask is put on through
 * UseMask, which switches the whole side at once and sets a timer to take the masks off again. The
 * player pays for masks through DropMask, while the enemy's go on by themselves, at once under its
 * own gas and after a random delay under the player's. Flags and timers are kept apart for the two
 * sides and are cleared together between battles.
 */
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

// In campaign missions before this one GetEnemyWearMaskTime gives 0, which means that the enemy
// does not answer the player's gas.
constexpr int FIRST_MISSION_WITH_MASKS = 27;
/// The enemy's answer to gas starts at this many seconds, and comes one second sooner for every few levels.
constexpr float SLOWEST_MASK_TIME = 19;
constexpr float LEVELS_PER_SECOND = 7;
constexpr float MASK_TIME_SPREAD = 4;

const Data::SceneItemData* Mask() { return Items::instance->GetSceneItemById(Data::SceneItemIDs::MASK); }

}  // namespace

void SceneController::DropMask() {
    if (warStarted && Mask() && _UseBattleCost(Mask()->cost)) UseMask(false);
}

// Stopping the old timer first makes a second use last its full time. Otherwise the first timer
// would take the masks off early.
void SceneController::UseMask(bool isEnemy) {
    if (!Mask()) return;
    _SetMasks(isEnemy, true);
    Routine& timer = isEnemy ? _enemyMaskTimer : _userMaskTimer;
    timer.Stop();
    timer = Invoke(Mask()->specialItemDuration, [this, isEnemy] { _SetMasks(isEnemy, false); });
}

void SceneController::_SetMasks(bool isEnemy, bool on) {
    (isEnemy ? isMaskActivatedEnemy : isMaskActivatedUser) = on;
    for (SceneItemBaseCtrl* unit : (isEnemy ? enemyUnitsPooler : userUnitsPooler).LiveUnits()) unit->ActivateMask(on);
    // The other player is told of the masks on this side alone; a change to the enemy's masks is
    // not sent back.
    if (isEnemy || !isOnMultiplayerMode) return;
    if (on) {
        Versus().EmitUseMask();
    } else {
        Versus().EmitDeactivateMask();
    }
}

void SceneController::OnGasAttackStarted(bool isEnemy) {
    if (isEnemy) {
        isGasAttackEnemy = true;
        Screens().ShowMessageLog("GAS GAS GAS!", WHITE, false);
        UseMask(true);
        return;
    }
    isGasAttackUser = true;
    if (IsVersusAgainstComputer()) Versus().OnMaskNeeded();
    if (stage && GetEnemyWearMaskTime() > 0) {
        // The wait belongs to the stage, not to the controller, so that it ends with the stage.
        stage->Invoke(GetEnemyWearMaskTime(), [this] {
            // The gas may have cleared during the wait, and then the enemy needs no masks.
            if (isGasAttackUser) UseMask(true);
        });
    }
}

void SceneController::OnGasAttackEnded(bool isEnemy) { (isEnemy ? isGasAttackEnemy : isGasAttackUser) = false; }

// Level 14 gives a base of 19 - 14 / 7 = 17 seconds. At difficulty 1 the time is then drawn
// between 1 + 17 - 4 = 14 and 17 - 1 = 16. Beyond the early missions, each call draws a new
// number.
float SceneController::GetEnemyWearMaskTime() const {
    if (currentMissionType == Data::MissionType::CAMPAIGN && currentMission < FIRST_MISSION_WITH_MASKS) return 0;
    const EnemyStrength enemy = GetEnemyStrength();
    const float base = SLOWEST_MASK_TIME - static_cast<float>(enemy.level) / LEVELS_PER_SECOND;
    const auto difficulty = static_cast<float>(enemy.difficulty);
    return Random::Rules().Float(difficulty + base - MASK_TIME_SPREAD, base - difficulty);
}

// The flags are cleared directly and not through _SetMasks, so no message goes to the other
// player. The timers must stop too, or one from this battle could take masks off in the next.
void SceneController::_ResetGas() {
    isGasAttackUser = false;
    isGasAttackEnemy = false;
    isMaskActivatedUser = false;
    isMaskActivatedEnemy = false;
    _userMaskTimer.Stop();
    _enemyMaskTimer.Stop();
}

}  // namespace tarnholt
