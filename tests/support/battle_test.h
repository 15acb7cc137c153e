#pragma once

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/item_ids.h"
#include "support/core_test.h"

namespace tarnholt {

/// A CoreTest with the battle's part of the main scene and no windows. The player has played every lesson and stands in
/// the menus; the enemy places nothing by itself until a test clears `__Config::noEnemyMode`.
///
/// The fixture's definitions gain what a battle needs: soldiers that run and hit, gas, the supply drop, and campaign
/// missions 4 (two trenches) and 5 (three).
class BattleTest : public CoreTest {
protected:
    BattleTest();

    void SetUp() override;
    /// Quits and starts again on the same save, with `definitions` as they now are.
    void RestartGame();
    /// Runs after the scene is built and before the first screen opens: the place to attach windows.
    virtual void OnSceneBuilt() {}

    static SceneController& Battle() { return *SceneController::instance; }
    static StageItemBaseCtrl& Stage() { return *Battle().stage; }
    static const WaypointsHelperCtrl& Path() { return *Stage().WaypointsHelper; }

    /// Loads a battle and starts it at once.
    static void StartMission(int mission = 5);
    static void StartBossFight(int bossId = 554);
    /// Puts an item on the path at that x, for nothing, without sending it off.
    static Handle<SceneItemBaseCtrl> PlaceOwn(int itemId, float x);
    static Handle<SceneItemBaseCtrl> PlaceEnemy(int itemId, float x);
    /// Selects an item, drags it to the ground at that x and lets go.
    static void DragItem(int itemId, float x);
    /// Steps until the battle is decided; false when it is not within that many seconds.
    bool FightToTheEnd(double seconds = 120);

    bool lessonsPlayed = true;

private:
    void _BuildScene();
};

}  // namespace tarnholt
