/*
 * Makes the decisions that the AI's timers call for. Those for courage and rage refresh the
 * assessment, pick an item through _GetBestItem and pass it to DropUnit; the one for trenches
 * relies on the latest assessment. Courage can also be saved: waitCostCourage holds the goal from
 * one decision to the next, and nothing is bought while it is set.
 */
#include <algorithm>
#include <cmath>

#include "battle/ai/ai_controller.h"
#include "battle/controller/battle_resources.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"

namespace tarnholt {

using Data::ResourceIDs::COURAGE;
using Data::ResourceIDs::RAGE;

namespace {

/// The harder the player's living units have fought, the more courage the AI finds at each decision.
constexpr int MOST_CRUELTY = 60;
constexpr int CRUELTY_PER_COURAGE = 15;
/// The AI leaves its trenches only while it is outweighed by no more than this.
constexpr float MOST_SHORTFALL_TO_ADVANCE = 15;
constexpr int BREAKTHROUGH_DEFENDER = Data::SceneItemIDs::DOUBLE_FLAMETHROWER;

// The sum is clamped before a whole division, so 50 gives 3 and anything from 60 up gives 4.
int GetCrueltyBonus() {
    int cruelty = 0;
    for (const SceneItemBaseCtrl* unit : SceneController::instance->userUnitsPooler.LiveUnits()) {
        cruelty = SaturatingAdd(cruelty, unit->cruelness);
    }
    return std::clamp(cruelty, 0, MOST_CRUELTY) / CRUELTY_PER_COURAGE;
}

}  // namespace

void AIController::MakeDecisionForCourage() {
    currentCouragePoints = SaturatingAdd(currentCouragePoints, GetCrueltyBonus());
    // The goal is checked after the bonus is added, so the bonus can end the saving in the same
    // decision.
    if (waitCostCourage && currentCouragePoints >= *waitCostCourage) waitCostCourage.reset();
    InitForDecision();
    const Item* choice = GetAvailableCourageItemByCost(currentCouragePoints);

    if (_IsBreakthroughNear()) {
        if (!SceneController::instance->IsMaxCountReachedEnemy(BREAKTHROUGH_DEFENDER)) {
            // This replaces the ordinary choice without asking IsEnableUnit, so prepareTime does
            // not hold it back. It must still be paid for: if the purse is too small, nothing is
            // bought this time. When the defender's count is at its maximum, the ordinary choice
            // stands.
            choice = Items::instance->GetSceneItemById(BREAKTHROUGH_DEFENDER);
        }
        waitCostCourage.reset();
    } else if (currentState == State::DANGER) {
        // In danger a unit now is worth more than a better one later.
        waitCostCourage.reset();
    } else if (choice) {
        _ConsiderSaving(*choice);
        if (_courageRepetition.IsOverused(choice->itemId)) {
            // An overused choice costs the AI one turn. The reset then allows three more of the
            // same item (1, 2, 3) before the next skipped turn. While the AI is saving, the
            // counter is kept.
            if (!waitCostCourage) _courageRepetition.counter = 0;
            return;
        }
    }
    if (!waitCostCourage) DropUnit(choice);
}

/// Saves up when the courage that comes in before the player's units arrive would buy something else.
void AIController::_ConsiderSaving(const Item& choice) {
    // When the choice alone covers the shortfall, there is nothing to save for. The test of the
    // speed also guards the division below.
    if (neededStrength <= static_cast<float>(choice.cost.cost) || opponentSpeed <= 0) return;
    const Data::ResourceItemData& courage = Resource(COURAGE);
    // The time until the player's average unit has the AI's front in range, plus 1. With the front
    // at 30, the middle at 18, a range of 2 and a speed of 0.5, that is 10 / 0.5 + 1 = 21. At a
    // production time of 4 this rounds up to 6 periods, which add 6 to the budget.
    const float timeLeft = (ourFrontUnitPosition - opponentCenter - opponentRange) / opponentSpeed + 1;
    if (timeLeft <= 0 || courage.productionTime <= 0) return;

    // A sum beyond the purse's maximum would never be reached.
    const int budget = AddUpToMax(COURAGE, currentCouragePoints, ToInt(std::ceil(timeLeft / courage.productionTime)));
    // Comparing addresses is enough, since both items come from npcUnitList. A goal that is
    // already set can be replaced by a new one at each decision.
    if (budget > currentCouragePoints && GetAvailableCourageItemByCost(budget) != &choice) waitCostCourage = budget;
}

void AIController::MakeDecisionForRage() {
    InitForDecision();
    if (neededStrength <= optimalStrengthDifferenceForUseRageItems) return;
    const Item* choice = GetAvailableRageItemByCost(currentRagePoints);
    if (!choice) return;
    // With the default of 10, a shortfall above 10 is enough in danger, where repeats are allowed
    // as well. Otherwise it takes 20 and an item that is not overused.
    const bool isHardPressed = neededStrength >= 2 * optimalStrengthDifferenceForUseRageItems;
    if (currentState == State::DANGER || (isHardPressed && !_rageRepetition.IsOverused(choice->itemId))) {
        DropUnit(choice);
    }
}

void AIController::MakeDecisionForTrenches() {
    // There is no InitForDecision here, so the state and the shortfall are those of the last
    // courage or rage decision.
    if (currentState != State::ATTACK || neededStrength > MOST_SHORTFALL_TO_ADVANCE) return;
    SceneController& battle = *SceneController::instance;
    for (int trench = 0; trench < battle.stage->TrenchCount(); ++trench) {
        if (_GetTrenchStrength(trench) >= optimalTrenchStrength) battle.OpenTrenchEnemy(trench);
    }
}

// Items bought with rage have no entry in the map, so only the limit on their number applies to
// them.
bool AIController::IsEnableUnit(const Item& item) const {
    const auto dropped = droppedCourageUnits.find(item.itemId);
    if (dropped != droppedCourageUnits.end() && Time::Now() - dropped->second < item.prepareTime) return false;
    return !SceneController::instance->IsMaxCountReachedEnemy(item.itemId);
}

/// The first available item of that currency with the greatest worth; what is worth nothing is never chosen.
const AIController::Item* AIController::_GetBestItem(int costType, const std::function<int(const Item&)>& worth) const {
    const Item* best = nullptr;
    int bestWorth = 0;
    for (const Item* item : npcUnitList) {
        // Leaving out prices of 0 or less also keeps the division by price in
        // GetAvailableCourageItemByCost valid.
        if (item->cost.costType != costType || item->cost.cost <= 0) continue;
        const int itemWorth = worth(*item);
        if (itemWorth <= bestWorth || !IsEnableUnit(*item)) continue;
        best = item;
        bestWorth = itemWorth;
    }
    return best;
}

const AIController::Item* AIController::_GetDearestItem(int costType, int budget) const {
    // A price above the budget is worth 0 and so drops out: with 30 to spend and prices of 10, 25
    // and 40, it takes the 25.
    return _GetBestItem(costType, [budget](const Item& item) { return item.cost.cost <= budget ? item.cost.cost : 0; });
}

const AIController::Item* AIController::GetAvailableCourageItemByCost(int budget) const {
    // Strength is measured by price, so outside an attack the dearest unit closes the most of the
    // gap. In an attack with 30 to spend, 100 health at 10 counts as 300 and beats 250 health at
    // 25, which can be bought once.
    if (currentState != State::ATTACK) return _GetDearestItem(COURAGE, budget);
    // To attack, it wants the most health that the budget would buy.
    return _GetBestItem(
        COURAGE, [budget](const Item& item) { return SaturatingMultiply(item.healthPoints, budget / item.cost.cost); });
}

const AIController::Item* AIController::GetAvailableRageItemByCost(int budget) const {
    return _GetDearestItem(RAGE, budget);
}

}  // namespace tarnholt
