/*
 * Ends a war and records the result. Victory and Defeated both pass through _EndWar, which closes
 * the battle's interface and shows the result window, and they go on only if a war was still
 * running. A win then pays rewards and moves the stored campaign or boss progress forward, while a
 * defeat may add to the count of campaign defeats.
 */
#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"

namespace tarnholt {

void SceneController::Victory() {
    // The result window opens first: it shows the rewards of a first win only while that win is not yet stored.
    if (!_EndWar(true)) return;
    AddToEarnedRewards(Items::instance->GetRewardsFromMission(currentMission, currentMissionType));
    if (currentMissionType == Data::MissionType::CAMPAIGN) _RecordCampaignVictory();
    if (IsBossFight()) _RecordBossVictory();
}

void SceneController::Defeated() {
    if (!_EndWar(false)) return;
    // A defeat counts on the next mission to be won, not on a replay: with 6 wins, losing mission
    // 7 counts and losing mission 4 does not.
    if (currentMissionType == Data::MissionType::CAMPAIGN && currentMission == GetCurrentLocationWins() + 1) {
        LocalStore& store = *LocalStore::instance;
        store.SetCurrentCampaignDefeatCount(SaturatingAdd(store.GetCurrentCampaignDefeatCount(), 1));
    }
    _RelockExtraSlot();
}

// Returns false when no war is running, and the caller then records nothing, so rewards are not
// paid outside a war.
bool SceneController::_EndWar(bool victory) {
    if (!IsWarRunning()) return false;
    warEnded = true;
    warPassed = victory;
    ReadyDragAndDropUnit(NO_ITEM);
    // Both flags are set by now, so listeners can read how the war ended.
    OnWarEndedEvent.Raise();
    Hud().CloseHud();
    Screens().ShowResultWindow(victory);
    return true;
}

void SceneController::_RecordCampaignVictory() {
    if (const RewardTable* gifts = Items::instance->GetGiftsFromMission(currentMission)) AddToEarnedGifts(*gifts);
    // Winning an old mission again must not lower the progress: with 6 stored, a win in mission 4
    // leaves 6.
    if (GetCurrentLocationWins() < currentMission) SetCurrentLocationWins(currentMission);
    LocalStore::instance->SetCurrentCampaignDefeatCount(0);
    _RelockExtraSlot();
}

// The next level stays within the list. With 5 levels, a boss at 5 would go to 6 and is held at 5.
// The outer max keeps the result at 1 even if the list is empty.
void SceneController::_RecordBossVictory() {
    const int topLevel = static_cast<int>(Items::instance->GetBossLevels().size());
    const int nextLevel = LocalStore::instance->GetBossLevel(currentMission) + 1;
    LocalStore::instance->SetBossLevel(currentMission, std::max(1, std::min(nextLevel, topLevel)));
}

// Wins are stored per location as the number of the highest mission won, not as a tally, and the
// location follows from the current mission.
int SceneController::GetCurrentLocationWins() const {
    return LocalStore::instance->GetWins(Items::instance->GetLocationType(currentMission));
}

void SceneController::SetCurrentLocationWins(int mission) {
    LocalStore::instance->SetWins(Items::instance->GetLocationType(mission), mission);
}

// A kind of unlocking that is switched off in the definitions leaves its flag as it is.
void SceneController::_RelockExtraSlot() {
    if (Items::instance->slotLockWithAdsAvailable) slotUnlockedByAds = false;
    if (Items::instance->slotLockWithCoinsAvailable) slotUnlockedByPurchase = false;
}

}  // namespace tarnholt
