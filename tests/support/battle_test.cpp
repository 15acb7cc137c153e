/*
 * Builds the battle's part of the scene on top of the core fixture and gives tests shortcuts for
 * starting, filling and ending a battle. SetUp and RestartGame both load the core and then call
 * _BuildScene, which needs the items and the store that loading creates. The remaining helpers
 * reach the battle through SceneController's instance, so they need a built scene.
 */
#include "support/battle_test.h"

#include "battle/battle_scene.h"

namespace tarnholt {

namespace {

// The height is that of the path's start point whatever x is, so a stage must be loaded first.
Handle<SceneItemBaseCtrl> Place(int itemId, bool isEnemy, float x) {
    SceneController& battle = *SceneController::instance;
    return battle.AddSceneItem(itemId, {}, isEnemy, {x, battle.stage->WaypointsHelper->StartPoint.y, 0});
}

}  // namespace

BattleTest::BattleTest() {
    __Config::noEnemyMode = true;
    for (const int soldier : {56, 57, 226}) definitions.Set(soldier, "A.rh", "1");
    definitions.Put("SCENE_ITEMS", 153, "SUPPLY_DROP", R"({"R": {"apn": "supply_drop"}})");
    definitions.Put("SCENE_ITEMS", 66, "GAS", R"({"C": {"c": {"152": 10}, "dd": 1}, "R": {"apn": "gas"},
        "A": {"hp": 10, "hpmx": 10, "ar": 6, "armx": 6, "hs": 0.5, "ht": 8, "sars": 1}})");
    const auto mission = R"({"C": {"dff": "EASY", "bgpn": "BG_1", "r": [{"148": 100}], "sr": [{"148": 10}]}})";
    definitions.Put("MISSIONS", 2004, "CAMPAIGN_04", mission);
    definitions.Put("MISSIONS", 2005, "CAMPAIGN_05", mission);
}

void BattleTest::SetUp() {
    LoadCore();
    _BuildScene();
}

void BattleTest::RestartGame() {
    RestartCore();
    _BuildScene();
}

void BattleTest::_BuildScene() {
    // The marks go into the store before AddBattle, so the battle's components start with the
    // lessons already played.
    if (lessonsPlayed) {
        for (const auto& lesson : items->GetAllTutorialItems()) store->MarkTutorialAsPlayed(lesson.itemId);
    }
    AddBattle(Root());
    // Runs between AddBattle and Init, so whatever a derived fixture attaches here exists when
    // Init is called.
    OnSceneBuilt();
    Battle().Init();
    Step();
}

void BattleTest::StartMission(int mission) {
    Battle().currentMissionType = Data::MissionType::CAMPAIGN;
    Battle().LoadCampaign(mission);
    Battle().OnMissionLoaded();
}

void BattleTest::StartBossFight(int bossId) {
    Battle().currentMissionType = Data::MissionType::BOSSES;
    Battle().LoadBoss(bossId);
    Battle().OnMissionLoaded();
}

Handle<SceneItemBaseCtrl> BattleTest::PlaceOwn(int itemId, float x) { return Place(itemId, false, x); }

Handle<SceneItemBaseCtrl> BattleTest::PlaceEnemy(int itemId, float x) { return Place(itemId, true, x); }

void BattleTest::DragItem(int itemId, float x) {
    Battle().ReadyDragAndDropUnit(itemId);
    Battle().OnUpdateDragAndDrop({x, 0, 0});
    Battle().OnStopDragAndDrop({x, 0, 0});
}

bool BattleTest::FightToTheEnd(double seconds) {
    return WaitUntil([] { return Battle().warEnded; }, seconds);
}

}  // namespace tarnholt
