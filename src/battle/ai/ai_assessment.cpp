/*
 * Turns the battlefield into the numbers that the AI decides by. The player advances towards
 * greater x and the enemy holds EndPoint, so the AI's front is its smallest x and the player's
 * front the greatest. InitForDecision finds both fronts first, because the weighing and the choice
 * of state depend on them, and leaves its results in fields for the decisions and drop points that
 * follow. The breakthrough and trench checks read the live units directly.
 */
#include <algorithm>

#include "battle/ai/ai_controller.h"
#include "battle/ai/npc_units.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/scene_item_data.h"

namespace tarnholt {

namespace {

/// The AI's own band is measured from just ahead of its front unit.
constexpr float FRONT_MARGIN = 0.1f;
/// The middle of the player's units when there are none near the front.
constexpr float NOWHERE = -999;
/// After this mission, the AI answers an item that is dropped this near to its end.
constexpr int LAST_MISSION_WITHOUT_BREAKTHROUGH = 50;
constexpr float BREAKTHROUGH_DISTANCE = 3;

const WaypointsHelperCtrl& Path() { return *SceneController::instance->stage->WaypointsHelper; }

// Vehicles and dropped items weigh nothing, and a negative price counts as 0.
float StrengthOf(const SceneItemBaseCtrl& unit) {
    return IsFootUnit(*unit.itemData) ? static_cast<float>(std::max(0, unit.itemData->cost.cost)) : 0;
}

// The health is that of the item's definition, so this leaves out kinds without health, not
// wounded units.
bool HoldsTheFront(const SceneItemBaseCtrl& unit) {
    return IsFootUnit(*unit.itemData) && unit.itemData->healthPoints > 0;
}

}  // namespace

void AIController::InitForDecision() {
    const SceneController& battle = *SceneController::instance;
    // With no unit to hold the front, it lies at the path's end.
    ourFrontUnitPosition = Path().EndPoint.x;
    for (const SceneItemBaseCtrl* unit : battle.enemyUnitsPooler.LiveUnits()) {
        if (HoldsTheFront(*unit)) ourFrontUnitPosition = std::min(ourFrontUnitPosition, unit->currentPositionX);
    }
    opponentFrontUnitPosition = 0;
    for (const SceneItemBaseCtrl* unit : battle.userUnitsPooler.LiveUnits()) {
        if (!HoldsTheFront(*unit)) continue;
        opponentFrontUnitPosition = std::max(opponentFrontUnitPosition, unit->currentPositionX);
    }

    neededStrength = _WeighOpponent();
    // With the front at 30 and a distance of 10, the AI's units count up to 39.9 and the player's
    // from 20 on. A player's strength of 60 against 45 leaves 15 needed; the result is negative
    // when the AI is stronger.
    const float rear = ourFrontUnitPosition - FRONT_MARGIN + optimalDecisionDistance;
    for (const SceneItemBaseCtrl* unit : battle.enemyUnitsPooler.LiveUnits()) {
        if (unit->currentPositionX <= rear) neededStrength -= StrengthOf(*unit);
    }
    currentState = _ChooseState();
}

/// The strength of the player's units near the front; it also notes their averages.
float AIController::_WeighOpponent() {
    float strength = 0;
    float count = 0;
    opponentCenter = opponentRange = opponentSpeed = 0;
    for (const SceneItemBaseCtrl* unit : SceneController::instance->userUnitsPooler.LiveUnits()) {
        const Item& item = *unit->itemData;
        // There is no upper limit, so units that have already passed the AI's front are weighed
        // too.
        if (!IsFootUnit(item) || unit->currentPositionX < ourFrontUnitPosition - optimalDecisionDistance) continue;
        strength += StrengthOf(*unit);
        opponentCenter += unit->currentPositionX;
        opponentRange += item.attackRange;
        opponentSpeed += item.speed;
        ++count;
    }
    if (count == 0) {
        // Leaves before the averages would divide by zero. The speed stays 0, which also rules out
        // saving up.
        opponentCenter = NOWHERE;
        return 0;
    }
    opponentCenter /= count;
    opponentRange /= count;
    opponentSpeed /= count;
    return strength;
}

// On a path from 0 to 60 with a distance of 10, the AI attacks while the player's front is at 30
// or less, is in danger beyond 55, and defends in between. A boss fight is always an attack.
AIController::State AIController::_ChooseState() const {
    const float end = Path().EndPoint.x;
    if (SceneController::instance->IsBossFight()) return State::ATTACK;
    if (opponentFrontUnitPosition <= Lerp(Path().StartPoint.x, end, 0.5f)) return State::ATTACK;
    return opponentFrontUnitPosition > end - optimalDecisionDistance * 0.5f ? State::DANGER : State::DEFENCE;
}

bool AIController::_IsBreakthroughNear() const {
    const SceneController& battle = *SceneController::instance;
    if (battle.currentMissionType != Data::MissionType::CAMPAIGN) return false;
    if (battle.currentMission <= LAST_MISSION_WITHOUT_BREAKTHROUGH) return false;
    for (const SceneItemBaseCtrl* unit : battle.userUnitsPooler.LiveUnits()) {
        const Item& item = *unit->itemData;
        // IsFootUnit leaves these units out, so they move no front and add no strength; this check
        // is what notices them.
        const bool isInfiltrator = item.dragAndDrop && !item.isVehicle && item.healthPoints > 0;
        if (isInfiltrator && Path().EndPoint.x - unit->currentPositionX <= BREAKTHROUGH_DISTANCE) return true;
    }
    return false;
}

// Uses the same measure by price as the rest, so an empty trench gives 0.
float AIController::_GetTrenchStrength(int trenchIndex) const {
    float strength = 0;
    for (const SceneItemBaseCtrl* unit : SceneController::instance->enemyUnitsPooler.LiveUnits()) {
        if (unit->SitsInTrench(trenchIndex)) strength += StrengthOf(*unit);
    }
    return strength;
}

}  // namespace tarnholt
