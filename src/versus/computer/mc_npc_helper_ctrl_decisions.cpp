#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "engine/base/random.h"
#include "versus/computer/mc_npc_helper_ctrl.h"

namespace tarnholt {

using namespace Data::SceneItemIDs;

/// What a strike needs. It is made once in a battle, after a number of seconds that is drawn anew at every try.
struct MC_NPCHelperCtrl::StrikeRule {
    int leastDifficulty;
    int earliest;
    int latest;
};

namespace {

constexpr int ADVANCE = MC_NPCHelperCtrl::ADVANCE_TRENCH;
constexpr int _itemIDs[] = {SOLDIER,  OFFICER, FLAMETHROWER, SNIPER,  MACHINEGUNGUY, USER_ARTILLERY,
                            AIRCRAFT, GAS,     ADVANCE,      ADVANCE, ADVANCE};

constexpr float OPENING_WAIT = 2;
constexpr float DECISION_PERIOD = 0.5f;
constexpr float INCOME_PERIOD = 3.2f;
constexpr float INCOME_PERIOD_CUT_PER_LEVEL = 0.1f;
constexpr int INCOME = 25;
constexpr int INCOME_PER_LEVEL = 2;
constexpr int LEAST_MASK_DIFFICULTY = 3;
/// Where an aircraft goes that has nobody to attack.
constexpr Vec3 NOWHERE{999, 999, 999};

/// The last soldier in the pool is spared, unless he is alone.
Vec3 AircraftTarget() {
    const std::vector<SceneItemBaseCtrl*> soldiers = SceneController::instance->GetUserUnits(SOLDIER);
    if (soldiers.empty()) return NOWHERE;
    return soldiers[Random::Rules().Int(0, static_cast<int>(soldiers.size()) - 1)]->GetPosition();
}

/// The opponent's foremost trench, or the last one while it holds none.
Vec3 GasTarget(const StageItemBaseCtrl& stage) {
    const std::vector<Vec3>& trenches = stage.WaypointsHelper->Trenches;
    if (trenches.empty()) return stage.WaypointsHelper->EndPoint;
    const int held = stage.occuppiedTrenchEnemy;
    return held >= 0 && held < stage.TrenchCount() ? trenches[held] : trenches.back();
}

Vec3 PlaceFor(int itemId) {
    const StageItemBaseCtrl& stage = *SceneController::instance->stage;
    if (itemId == AIRCRAFT) return AircraftTarget();
    return itemId == GAS ? GasTarget(stage) : stage.WaypointsHelper->EndPoint;
}

}  // namespace

Sequence MC_NPCHelperCtrl::_Play() {
    co_await Seconds(OPENING_WAIT);
    while (true) {
        co_await Seconds(DECISION_PERIOD);
        if (SceneController::instance->warEnded) co_return;
        _CollectIncome();
        const int drawn = Random::Rules().Pick(_itemIDs);
        Decide(isMaskNeeded && !_isMaskActivated ? MASK : drawn);
    }
}

void MC_NPCHelperCtrl::_CollectIncome() {
    const float period = INCOME_PERIOD - INCOME_PERIOD_CUT_PER_LEVEL * static_cast<float>(_difficultyLevel);
    if (Time::Now() - _lastMoneyResourceUpdateTime < period) return;
    _moneyResource += INCOME + INCOME_PER_LEVEL * _difficultyLevel;
    _lastMoneyResourceUpdateTime = Time::Now();
}

void MC_NPCHelperCtrl::Decide(int choice) {
    SceneController& battle = *SceneController::instance;
    if (!battle.IsWarRunning()) return;
    if (choice == ADVANCE_TRENCH) return _AdvanceTrench();

    const Data::SceneItemData* item = Items::instance->GetSceneItemById(choice);
    if (!item || !_Claim(choice) || _moneyResource < item->cost.cost) return;
    if (choice == MASK) return _PutMasksOn(item->specialItemDuration);

    SceneItemBaseCtrl* unit = battle.AddSceneItem(choice, {}, true, PlaceFor(choice));
    unit->ActivateMask(_isMaskActivated);
    unit->WalkHelper->StartWalk();
    _moneyResource -= item->cost.cost;
}

// The orders sweep from the opponent's end to the player's, and rest for one turn before they begin again.
void MC_NPCHelperCtrl::_AdvanceTrench() {
    SceneController& battle = *SceneController::instance;
    if (--_lastOpenedTrenchIndex < 0) _lastOpenedTrenchIndex = battle.stage->TrenchCount();
    battle.OpenTrenchEnemy(_lastOpenedTrenchIndex);
}

bool MC_NPCHelperCtrl::_Claim(int itemId) {
    constexpr StrikeRule AIRCRAFT_RULE{.leastDifficulty = 4, .earliest = 20, .latest = 99};
    constexpr StrikeRule GAS_RULE{.leastDifficulty = 6, .earliest = 35, .latest = 124};
    if (itemId == AIRCRAFT) return _ClaimStrike(AIRCRAFT_RULE, _isAircraftUsed);
    if (itemId == GAS) return _ClaimStrike(GAS_RULE, _isGasUsed);
    if (itemId == MASK) return !_isMaskActivated && _difficultyLevel >= LEAST_MASK_DIFFICULTY;
    return !SceneController::instance->IsMaxCountReachedEnemy(itemId);
}

// A strike that is claimed is used up, even if the purse then cannot pay for it.
bool MC_NPCHelperCtrl::_ClaimStrike(const StrikeRule& rule, bool& isUsed) {
    if (isUsed || _difficultyLevel < rule.leastDifficulty) return false;
    isUsed = Time::Now() - _startTime > Random::Rules().Int(rule.earliest, rule.latest + 1);
    return isUsed;
}

void MC_NPCHelperCtrl::_PutMasksOn(float duration) {
    _SetMasks(true);
    _maskSequence.Stop();
    _maskSequence = SceneController::instance->Invoke(duration, [this] { _SetMasks(false); });
}

void MC_NPCHelperCtrl::_SetMasks(bool on) {
    _isMaskActivated = on;
    for (SceneItemBaseCtrl* unit : SceneController::instance->enemyUnitsPooler.LiveUnits()) unit->ActivateMask(on);
}

}  // namespace tarnholt
