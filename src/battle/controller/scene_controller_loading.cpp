/*
 * Takes a battle from loading to unloading. A load clears any running war, builds the stage,
 * resets what the last battle left and sets the starting resources; OnMissionLoaded later sets the
 * camera, sounds, refill and AI going. Unloading undoes this in turn and tells its listeners at
 * the end. The flags warStarted and _isMissionLoaded mark the two phases: the first is set once
 * the battle is reset, the second when OnMissionLoaded arrives.
 */
#include <fmt/core.h>

#include "battle/ai/ai_controller.h"
#include "battle/ambience/dynamics_helper_ctrl.h"
#include "battle/ambience/stage_item_bg_prefab_ctrl.h"
#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/stage/stage_templates.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "engine/base/content_error.h"
#include "services/analytics/analytics_controller.h"

namespace tarnholt {

namespace {

// The courage a battle opens with, in the campaign and in the other mission types.
constexpr int CAMPAIGN_COURAGE = 15;
constexpr int OTHER_COURAGE = 50;
constexpr int STARTING_RAGE = 2;
/// The missions up to this one have stages that are laid out by hand.
constexpr int LAST_AUTHORED_MISSION = 3;

// Missions 1 and 2 share the first stage, mission 3 has its own, and from 4 on the generic one is
// used.
std::string CampaignStageName(int mission) {
    if (mission > LAST_AUTHORED_MISSION) return GENERIC_STAGE;
    return mission == LAST_AUTHORED_MISSION ? "Campaign3" : "Campaign1";
}

void StartBattleSounds() {
    SoundController& sound = *SoundController::instance;
    // This must come first, since it would also silence the sounds started below.
    sound.StopAllSounds();
    sound.PlaySoundEffect("war_horn", false, 0.5f);
    sound.PlaySoundEffect("vehicle_approaching", false, 1);
    sound.PlayGamePlayBGM();
    sound.PlayEnvSounds();
}

}  // namespace

void SceneController::LoadCampaign(int mission) {
    if (warStarted) UnloadMission();
    currentMissionType = Data::MissionType::CAMPAIGN;
    currentMission = mission;
    Screens().ShowMissionLoadingWindow(mission);
    _LoadCampaignStage(mission);
    InitLoadMission();
    AnalyticsController::Track(fmt::format("Mission_{}", mission));
}

void SceneController::LoadBoss(int bossId) {
    const Data::BossItemData* boss = Items::instance->GetBossItem(bossId);
    // The boss is looked up before anything is unloaded, so an unknown id leaves the running
    // battle as it was.
    if (!boss) throw ContentError(fmt::format("there is no boss {}", bossId));
    if (warStarted) UnloadMission();
    currentMissionType = Data::MissionType::BOSSES;
    currentMission = bossId;
    Screens().ShowMissionLoadingWindow(bossId);
    _LoadBossStage(bossId);
    InitLoadMission();
    AnalyticsController::Track("Mission_boss_" + boss->name);
}

void SceneController::_LoadCampaignStage(int mission) {
    _CreateStage(CampaignStageName(mission), Items::instance->GetMissionItem(mission));
    // The generic stage has no path of its own, so one is made before Init runs. Hand-made stages
    // skip this.
    if (mission > LAST_AUTHORED_MISSION) stage->CreateWaypointsAndTrenches();
    stage->Init();
}

// A boss id is not a mission id: the linked mission supplies the stage's name and data. The boss
// id is set before Init, so that it is there when the stage sets itself up.
void SceneController::_LoadBossStage(int bossId) {
    const Data::MissionItemData* missionData = Items::instance->GetLinkedMissionItemFromBossId(bossId);
    if (!missionData) throw ContentError(fmt::format("boss {} has no mission", bossId));
    _CreateStage(missionData->prefabName, missionData);
    stage->bossId = bossId;
    stage->Init();
}

// The old stage goes first, so the controller never holds two. The caller still has to call Init,
// after adding what its kind of mission needs.
void SceneController::_CreateStage(const std::string& templateName, const Data::MissionItemData* missionData) {
    _DestroyStage();
    stage = &AddStage(*StageContainer, templateName);
    stage->missionData = missionData;
}

// Does nothing without a stage, so it may be called both on unloading and again before the next
// stage is made.
void SceneController::_DestroyStage() {
    if (!stage) return;
    stage->OnMissionUnloaded();
    // Destruction waits for the end of the frame, and the stage's sequences must not.
    stage->Object().SetActive(false);
    stage->Object().Destroy();
    stage = nullptr;
}

// The stage must exist already. The reset comes before warStarted is set, and the counters and
// points are filled in after it.
void SceneController::InitLoadMission() {
    // Units that are cleared away while no war runs do not count as killed.
    warStarted = false;
    _isMissionLoaded = false;
    _ResetBattle();

    warStarted = true;
    warEnded = false;
    warPassed = false;
    totalExpense = 0;
    deathCount = 0;
    killedUnits.clear();
    diedUnits.clear();
    SetCurrentCouragePoints(currentMissionType == Data::MissionType::CAMPAIGN ? CAMPAIGN_COURAGE : OTHER_COURAGE);
    SetCurrentRagePoints(STARTING_RAGE);
    // So the first kill that is worth any courage drops a bonus.
    _gainedMoneyFromUnits = Items::instance->moneyBonusThresholdLimit - 1;
}

// Used on loading and on unloading, both times with warStarted already false. It leaves the stage,
// the points and the counters alone.
void SceneController::_ResetBattle() {
    _ResetPools();
    _ResetGas();
    _ResetBoosters();
    artilleryMode.Stop();
    UpdateSniperPresence();
    ReadyDragAndDropUnit(NO_ITEM);
    lastDroppedUnit = nullptr;
}

// The stage may be gone by the time loading ends, and then nothing is started. Courage begins to
// refill here and not in InitLoadMission, so the player gains none while the loading window is up.
void SceneController::OnMissionLoaded() {
    if (!stage) return;
    _isMissionLoaded = true;
    CameraController::instance->OnMissionLoaded();
    Screens().OnMissionLoaded();
    TutorialController::instance->OnMissionLoaded();
    stage->OnMissionLoaded();
    StartRefillMoney();
    StartBattleSounds();
    if (_activatedStageItemBG) _activatedStageItemBG->dynamicsHelper->OnMissionLoaded();
    AIController::instance->OnMissionLoaded(false);
}

// currentMission and currentMissionType are kept, because RestartMission reads them afterwards.
// The units and effects are put away before the stage is destroyed, and OnMissionUnloadedEvent
// comes after the flags are cleared, so its listeners see a finished battle.
void SceneController::UnloadMission() {
    warStarted = false;
    _isMissionLoaded = false;
    warEnded = false;
    _ResetBattle();
    _DestroyStage();
    if (_activatedStageItemBG) {
        _activatedStageItemBG->dynamicsHelper->UnloadMission();
        _activatedStageItemBG->Object().SetActive(false);
    }
    CameraController::instance->OnMissionUnloaded();
    Screens().OnMissionUnloaded();
    TutorialController::instance->OnMissionUnloaded();
    AIController::instance->UnloadMission();
    StopRefillMoney();
    SoundController::instance->StopGamePlayBGM();
    SoundController::instance->StopEnvSounds();
    isOnMultiplayerMode = false;
    isextraplay = false;
    _RelockExtraSlot();
    OnMissionUnloadedEvent.Raise();
    CheckAndUpdateEarnedRewards();
}

// The unload has cleared warStarted, so the load that follows does not unload a second time. A
// mission that is neither a boss fight nor part of the campaign is just unloaded.
void SceneController::RestartMission() {
    UnloadMission();
    if (IsBossFight()) LoadBoss(currentMission);
    if (currentMissionType == Data::MissionType::CAMPAIGN) LoadCampaign(currentMission);
}

}  // namespace tarnholt
