/*
 * Keeps the AI's two purses, runs its timers and puts what it buys on the field. Loading a mission
 * resets the state and starts four repeating sequences: one refills courage, the others call the
 * decisions. A decision passes its choice to DropUnit, which pays before it drops anything. The
 * player's losses feed the purses through OnUnitKilled, and the end of the war or an unload stops
 * the timers.
 */
#include "battle/ai/ai_controller.h"

#include "battle/ai/npc_units.h"
#include "battle/controller/battle_resources.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/tutorial/tutorial_controller.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "engine/platform/log.h"

namespace tarnholt {

using Data::ResourceIDs::COURAGE;
using Data::ResourceIDs::RAGE;

namespace {

constexpr int COURAGE_HEAD_START = 10;
constexpr int STARTING_RAGE = 6;

constexpr float COURAGE_INTERVAL = 2;
constexpr float RAGE_INTERVAL = 8;
constexpr float TRENCH_INTERVAL = 4;
/// The first mission that the AI plays is never at full pace.
constexpr int FIRST_MISSION = 3;
constexpr float FIRST_MISSION_SLOWNESS = 2.5f;
/// In this run of missions it earns courage and uses rage more slowly.
constexpr int FIRST_GENTLE_MISSION = 11;
constexpr int LAST_GENTLE_MISSION = 19;
constexpr float GENTLE_SLOWNESS = 1.5f;

constexpr int MOST_REPETITIONS = 3;
/// From the middle of the player's units: gas goes behind them, a paratrooper well in front.
constexpr float GAS_OFFSET = -2.5f;
constexpr float PARATROOPER_OFFSET = 4;

}  // namespace

// The counter holds repeats, not purchases: buying the same item four times gives 0, 1, 2, 3, and
// only then does IsOverused hold.
void AIController::Repetition::Record(int itemId) {
    counter = itemId == previousUnit ? counter + 1 : 0;
    previousUnit = itemId;
}

bool AIController::Repetition::IsOverused(int itemId) const {
    return itemId == previousUnit && counter >= MOST_REPETITIONS;
}

void AIController::OnEnable() {
    // Once the battle is decided the result window stands over the field, and the commander sends nobody more.
    SceneController::instance->OnWarEndedEvent.Connect(this, &AIController::UnloadMission);
}

void AIController::OnMissionLoaded(bool includesInTutorial) {
    if (!__Config::newAISystem || __Config::noEnemyMode) return;
    if (TutorialController::instance->isTutorialPlaying && !includesInTutorial) return;

    currentCouragePoints = Resource(COURAGE).initialCount + COURAGE_HEAD_START;
    currentRagePoints = STARTING_RAGE;
    rewardedCouragePoints = 0;
    waitCostCourage.reset();
    // Purchase times left from the last battle could hold units back in this one until their
    // prepareTime had passed.
    droppedCourageUnits.clear();
    _courageRepetition = {};
    _rageRepetition = {};
    // The list is built at loading, so a rank gained later counts from the next load.
    npcUnitList = GetUnlockedNPCUnits();
    _StartTimers();
}

void AIController::_StartTimers() {
    const int mission = SceneController::instance->currentMission;
    // The share of courage becomes a factor on the interval: 0.4 gives 1 / 0.4 = 2.5, so a refill
    // takes 2.5 times as long.
    float slowness = missionDifficulty.contains(mission) ? 1 / missionDifficulty[mission] : 1;
    Log::Info("remoteConfigDifficultyFactor: {}", slowness);
    // Applies when the table has no share below 1 for this mission; a share of 0.8 gives 1.25 and
    // is kept.
    if (mission == FIRST_MISSION && slowness <= 1) slowness = FIRST_MISSION_SLOWNESS;
    const float gentleness = mission >= FIRST_GENTLE_MISSION && mission <= LAST_GENTLE_MISSION ? GENTLE_SLOWNESS : 1;

    // Without this, loading again would add a second set of timers to the first.
    StopAllSequences();
    // Both factors stretch the refill: mission 12 waits 1.5 * 2.5 = 3.75 times the production
    // time. The rage timer takes only the gentleness, going from 8 to 12.
    InvokeRepeating(0, gentleness * slowness * Resource(COURAGE).productionTime, [this] { _RefillMoney(); });
    InvokeRepeating(COURAGE_INTERVAL, COURAGE_INTERVAL, [this] { MakeDecisionForCourage(); });
    InvokeRepeating(RAGE_INTERVAL, RAGE_INTERVAL * gentleness, [this] { MakeDecisionForRage(); });
    InvokeRepeating(TRENCH_INTERVAL, TRENCH_INTERVAL, [this] { MakeDecisionForTrenches(); });
}

void AIController::UnloadMission() { StopAllSequences(); }

void AIController::_RefillMoney() {
    currentCouragePoints = AddUpToMax(COURAGE, currentCouragePoints, Resource(COURAGE).productionRate);
}

void AIController::OnUnitKilled(SceneItemBaseCtrl* unit) {
    if (unit->isEnemy) return;
    const Item& item = *unit->itemData;
    // The two lists run in parallel, so there must be a count for each resource.
    for (size_t i = 0; i < item.gainResources.size(); ++i) {
        const int count = item.gainResourceCounts[i];
        if (item.gainResources[i].itemId == RAGE) currentRagePoints = AddUpToMax(RAGE, currentRagePoints, count);
        if (item.gainResources[i].itemId != COURAGE) continue;
        rewardedCouragePoints += count;
        // Rage is paid at once, but courage gathers until it reaches the threshold and is then
        // paid whole. With a threshold of 20 and losses worth 8 each, the third pays out 24 and
        // the sum starts again from 0.
        if (rewardedCouragePoints >= Items::instance->moneyBonusThresholdLimit) {
            currentCouragePoints = SaturatingAdd(currentCouragePoints, std::exchange(rewardedCouragePoints, 0));
        }
    }
}

void AIController::DropUnit(const Item* item) {
    // A null item means that nothing was chosen. Paying comes first, so an item that the purse
    // cannot cover is not dropped.
    if (!item || !_Pay(*item)) return;
    SceneController& battle = *SceneController::instance;
    if (!item->dragAndDrop) {
        battle.DropEnemy(item->itemId);
        return;
    }
    const WaypointsHelperCtrl& path = *battle.stage->WaypointsHelper;
    // The aim comes from the latest InitForDecision, so the assessment has to run before a drop.
    const float x = KeepShortOfEnd(_GetDropX(item->itemId), path.EndPoint.x);
    // A throw that falls short is paid for all the same.
    if (item->dragRangeFromFrontUnit && x < ourFrontUnitPosition - item->radius) return;
    battle.DropEnemy(item->itemId, {x, path.StartPoint.y, path.StartPoint.z});
}

// A refusal changes nothing. A payment also records the repetition and, for courage alone, the
// time that IsEnableUnit checks against prepareTime. An item in any other currency is refused.
bool AIController::_Pay(const Item& item) {
    const auto [currency, price] = item.cost;
    if (currency == RAGE && currentRagePoints >= price) {
        currentRagePoints -= price;
        _rageRepetition.Record(item.itemId);
        return true;
    }
    if (currency == COURAGE && currentCouragePoints >= price) {
        currentCouragePoints -= price;
        _courageRepetition.Record(item.itemId);
        droppedCourageUnits[item.itemId] = Time::Now();
        return true;
    }
    return false;
}

// With the player's middle at 20, gas lands at 17.5 and a paratrooper at 24. The grenade is aimed
// at the foremost unit instead of the middle.
float AIController::_GetDropX(int itemId) const {
    switch (itemId) {
        case Data::SceneItemIDs::GAS: return opponentCenter + GAS_OFFSET;
        case Data::SceneItemIDs::PARATROOPER: return opponentCenter + PARATROOPER_OFFSET;
        case Data::SceneItemIDs::GRANADE: return opponentFrontUnitPosition;
        default: return opponentCenter;
    }
}

}  // namespace tarnholt
