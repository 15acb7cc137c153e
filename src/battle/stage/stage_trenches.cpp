/*
 * Tracks the foremost trench of each side and answers which trenches its walkers may pass. The
 * player's front rises from -1 and the enemy's falls from the trench count, so the two halves
 * mirror each other with their comparisons reversed. An arrival can only move a front forward; a
 * death on the front trench makes it be worked out again from the survivors. Orders open a single
 * trench for a while, and some missions make the player hold a trench first.
 */
#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/config.h"
#include "core/definitions/scene_item_data.h"
#include "engine/platform/log.h"

namespace tarnholt {

namespace {

/// How long an order keeps a trench open for those who are still on their way to it.
constexpr float OPEN_TIME = 4;

int CountInTrench(const SceneItemPooler& pool, int trenchIndex) {
    int count = 0;
    for (const SceneItemBaseCtrl* unit : pool.LiveUnits()) count += unit->SitsInTrench(trenchIndex);
    return count;
}

// std::ssize gives a signed size, so a negative index is compared as it stands and not turned into
// a huge unsigned number.
bool IsIndexOf(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

}  // namespace

void StageItemBaseCtrl::OnUserUnitReachedTrench(SceneItemBaseCtrl* unit) {
    SceneController& battle = *SceneController::instance;
    if (battle.warEnded) return;
    const int trench = unit->currentTrenchIndex;
    // This comes before the front is checked, so a soldier who enters a trench behind the front
    // still brings up its button and raises the event. Other units can move the front but do
    // neither.
    if (unit->itemData->runAndHit) {
        battle.Hud().ShowTrenchActionButton(trench);
        OnUserUnitReachedTrenchEvent.Raise(trench);
    }
    if (trench <= occuppiedTrench) return;

    // The front is moved before the comrades are told, so that IsTrenchOpen already answers by the
    // new one when they react.
    occuppiedTrench = trench;
    for (SceneItemBaseCtrl* comrade : battle.userUnitsPooler.LiveUnits()) comrade->OnOccuppiedNewTrench();
    if (__Config::bossesEnabledOnCampaign && trench == TrenchCount() - 1) InstantiateLinkedBoss();
}

void StageItemBaseCtrl::OnEnemyUnitReachedTrench(SceneItemBaseCtrl* unit) {
    SceneController& battle = *SceneController::instance;
    // The enemy advances towards 0: with its front at 3, an arrival at 2 moves it and one at 3 or
    // 4 does not.
    if (battle.warEnded || unit->currentTrenchIndex >= occuppiedTrenchEnemy) return;

    occuppiedTrenchEnemy = unit->currentTrenchIndex;
    // Outside a versus match only the number changes, and the other enemies are not told.
    if (!battle.isOnMultiplayerMode) return;
    for (SceneItemBaseCtrl* comrade : battle.enemyUnitsPooler.LiveUnits()) comrade->OnOccuppiedNewTrenchEnemy();
    Log::Info("occuppiedTrenchEnemy : {}", occuppiedTrenchEnemy);
}

void StageItemBaseCtrl::OnUnitKilled(SceneItemBaseCtrl* unit) {
    SceneController& battle = *SceneController::instance;
    const int trench = unit->currentTrenchIndex;
    if (unit->isEnemy) {
        if (trench != occuppiedTrenchEnemy) return;
        // Starts from "none held" and takes the lowest index among the living: survivors at 2 and
        // 3 put the front at 2. The killed unit must already be missing from LiveUnits, or its own
        // trench would be counted again.
        occuppiedTrenchEnemy = TrenchCount();
        for (const SceneItemBaseCtrl* survivor : battle.enemyUnitsPooler.LiveUnits()) {
            occuppiedTrenchEnemy = std::min(occuppiedTrenchEnemy, survivor->currentTrenchIndex);
        }
        return;
    }
    // The button goes when the last man sitting in the trench dies, whether or not that trench is
    // the front.
    if (unit->isInTrench && GetUnitsCount(trench) == 0) battle.Hud().HideTrenchActionButton(trench);
    if (trench != occuppiedTrench) return;
    occuppiedTrench = NO_TRENCH;
    for (const SceneItemBaseCtrl* survivor : battle.userUnitsPooler.LiveUnits()) {
        occuppiedTrench = std::max(occuppiedTrench, survivor->currentTrenchIndex);
    }
}

bool StageItemBaseCtrl::IsTrenchOpen(int trenchIndex) const {
    // With the front at 2, trenches 0 and 1 let walkers through, while 2 stops them until an order
    // opens it.
    return trenchIndex < occuppiedTrench || trenchIndex == temporaryOpenedTrench;
}

bool StageItemBaseCtrl::IsTrenchOpenEnemy(int trenchIndex) const {
    // Without the enemy AI no order opens a trench: all are closed until the time-out and all open
    // after it.
    if (!__Config::newAISystem) return isTimedout;
    return trenchIndex > occuppiedTrenchEnemy || trenchIndex == temporaryOpenedTrenchEnemy;
}

void StageItemBaseCtrl::OpenTrench(int trenchIndex) {
    // Each side has room for one opened trench, so a new order replaces the one before it.
    temporaryOpenedTrench = trenchIndex;
    Invoke(OPEN_TIME, [this] { temporaryOpenedTrench = NO_TRENCH; });
}

void StageItemBaseCtrl::OpenTrenchEnemy(int trenchIndex) {
    temporaryOpenedTrenchEnemy = trenchIndex;
    Invoke(OPEN_TIME, [this] { temporaryOpenedTrenchEnemy = NO_TRENCH; });
}

int StageItemBaseCtrl::GetUnitsCount(int trenchIndex) const {
    return CountInTrench(SceneController::instance->userUnitsPooler, trenchIndex);
}

int StageItemBaseCtrl::GetUnitsCountEnemy(int trenchIndex) const {
    return CountInTrench(SceneController::instance->enemyUnitsPooler, trenchIndex);
}

int StageItemBaseCtrl::GetStationaryUnitsCount(int trenchIndex) const {
    if (!missionData || !IsIndexOf(trenchIndex, missionData->trenchUnitsDataList)) return 0;
    const auto& garrison = missionData->trenchUnitsDataList[trenchIndex];
    return garrison ? garrison->stationaryCount : 0;
}

int StageItemBaseCtrl::GetHoldTimeForTrench(int trenchIndex) const {
    if (!missionData || !IsIndexOf(trenchIndex, missionData->holdingTrenches)) return 0;
    // The index must fit the mission's list, the fixed array of flags and the trenches really
    // present, since the three can differ in length.
    if (!IsIndexOf(trenchIndex, finishedHoldingTrenches) || trenchIndex >= TrenchCount()) return 0;
    // A hold time of 30 is answered as 30 until the trench is marked finished, then as 0. A
    // negative entry also counts as no wait.
    return finishedHoldingTrenches[trenchIndex] ? 0 : std::max(0, missionData->holdingTrenches[trenchIndex]);
}

void StageItemBaseCtrl::SetFinishHoldTimeForTrench(int trenchIndex) {
    // An index outside the array is ignored, which includes NO_TRENCH.
    if (IsIndexOf(trenchIndex, finishedHoldingTrenches)) finishedHoldingTrenches[trenchIndex] = true;
}

}  // namespace tarnholt
