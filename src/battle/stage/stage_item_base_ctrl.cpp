/*
 * Sets up a stage and starts what runs on it. A path, whether from the template or from
 * CreateWaypointsAndTrenches, must exist before Init, which hands the camera its limits and sizes
 * the trench state by the number of trenches. OnMissionLoaded then brings in the units, the boss
 * and the time-out, and OnMissionUnloaded stops the time-out.
 */
#include "battle/stage/stage_item_base_ctrl.h"

#include "battle/ambience/scenery.h"
#include "battle/camera/camera_controller.h"
#include "battle/controller/scene_controller.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/config.h"
#include "engine/input/input.h"

namespace tarnholt {

namespace {

constexpr int DEVELOPER_BOSS = 554;

}  // namespace

void StageItemBaseCtrl::CreateWaypointsAndTrenches() {
    const SceneController& battle = *SceneController::instance;
    const PathPlan plan{battle.currentMission, battle.currentMissionType, GetDifficulty()};
    // The right camera limit depends on how long the generated path turns out, so it comes back
    // from the helper.
    CameraClampRight = WaypointsHelper->CreateWaypointsAndTrenches(plan, CameraClampLeft);
}

Data::DIFFICULTY StageItemBaseCtrl::GetDifficulty() const {
    return missionData ? missionData->difficulty : Data::DIFFICULTY::MEDIUM;
}

void StageItemBaseCtrl::Init() {
    SceneController::instance->ActivateStageItemBG(missionData ? missionData->bgPrefabName : "");
    CameraController::instance->CameraClampLeft = CameraClampLeft.x;
    CameraController::instance->CameraClampRight = CameraClampRight.x;
    // One past the last index means that the enemy holds nothing: with four trenches this is 4,
    // and the first enemy to reach any of 0 to 3 lowers it.
    occuppiedTrenchEnemy = TrenchCount();
    temporaryOpenedTrenchEnemy = TrenchCount();
    _CreateTrenchProps();
    // The truck comes only to stages without a preset boss, so bossId must be set before Init.
    if (bossId == NO_BOSS) StartSequence(_BringInTruck());
    CreateStationaryEnemyItems();
}

void StageItemBaseCtrl::InitMultiplayer(const std::string& room, const Data::UserData& user,
                                        const Data::UserData& opponent) {
    MultiplayerHelper = SceneController::instance->Versus().AddStageHelper(Object(), room, user, opponent);
}

void StageItemBaseCtrl::_CreateTrenchProps() {
    const SceneController& battle = *SceneController::instance;
    for (int i = 0; i < TrenchCount(); ++i) {
        // A campaign mission gets a prop at every trench. Other mission types get them only at the
        // roadblocks of a boss fight.
        const bool isRoadblock = battle.IsBossFight() && WaypointsHelperCtrl::IsRoadblock(i);
        if (isRoadblock || battle.currentMissionType == Data::MissionType::CAMPAIGN) {
            AddTrenchProp(*Art, WaypointsHelper->Trenches[i]);
        }
    }
}

void StageItemBaseCtrl::OnMissionLoaded() {
    // While a tutorial plays, neither garrisons, chatter, waves nor boss are started from here.
    if (!TutorialController::instance->isTutorialPlaying) {
        InitUnits();
        InitBoss();
    }
    // A timeout of -1 means that the mission has none. The sequence is kept so that unloading can
    // stop it.
    if (missionData && missionData->timeout != -1) _timeoutSequence = StartSequence(_RunTimeout());
}

void StageItemBaseCtrl::OnMissionUnloaded() { _timeoutSequence.Stop(); }

void StageItemBaseCtrl::InitUnits() {
    if (__Config::noEnemyMode || !missionData) return;
    _InitUnitsOnTrenches();
    // The scripted waves stand in for the enemy AI, so only one of the two sends units.
    if (!__Config::newAISystem) StartSequence(_RunWaves());
    StartSequence(_RunChatter());
}

void StageItemBaseCtrl::Update() {
    if (!__Config::IsDevelopment() || !Input::instance->WasPressed(Key::A)) return;
    bossId = DEVELOPER_BOSS;
    InitBoss();
    // Marks the boss as present, so that reaching the last trench does not add the campaign boss
    // to this one.
    bossInited = true;
}

}  // namespace tarnholt
