/*
 * Checks what a stage does during a battle: trenches open and fall, garrisons and defences are set
 * up, and enemies arrive by waves, by the time-out or as a boss. Many tests change definitions and
 * then restart the game before they start a mission. The helpers take the commander away, so that
 * the enemies counted come from the stage itself. Time is moved on by Wait, often to just before
 * and just after the expected moment.
 */
#include "battle/ai/ai_controller.h"
#include "battle/fake_windows.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;
using testing::ElementsAre;

class StageTest : public WindowedBattleTest {
protected:
    /// Starts a mission with its garrisons and defences, but with no commander to send more.
    void StartDefendedMission(int mission) {
        // Set before the mission starts, since garrisons and defences are placed for its start.
        // The commander is stopped after it, which leaves them standing.
        __Config::noEnemyMode = false;
        StartMission(mission);
        AIController::instance->UnloadMission();
    }

    /// Mission 5 without the commander, so with the old waves: 100 s apart, and no more than `waves` of them.
    void StartWavesOfMission5(const char* waves) {
        definitions.Set(2005, "C.mwc", waves);
        definitions.Set(2005, "C.wt", R"("100:100")");
        RestartGame();
        __Config::newAISystem = false;
        StartDefendedMission(5);
    }

    static int CountEnemies() { return static_cast<int>(Battle().enemyUnitsPooler.LiveUnits().size()); }
};

TEST_F(StageTest, TheFrontTrenchOpensThoseBehindItAndFallsWithItsLastMan) {
    StartMission();
    const Handle rear = PlaceOwn(SOLDIER, Path().Trenches[0].x);
    const Handle front = PlaceOwn(SOLDIER, Path().Trenches[2].x);
    // Reports the arrival directly, so the test does not depend on the walk.
    rear->OnUserUnitReachedTrench(0);
    front->OnUserUnitReachedTrench(2);
    EXPECT_TRUE(Stage().IsTrenchOpen(1));
    EXPECT_FALSE(Stage().IsTrenchOpen(2));

    front->Kill();
    // The rear soldier still holds trench 0, so the front falls back to it and its button stays.
    EXPECT_EQ(Stage().occuppiedTrench, 0);
    EXPECT_FALSE(windows.controls.contains("trench 2"));
    EXPECT_TRUE(windows.controls.contains("trench 0"));

    Battle().OpenTrench(0);
    // A trench opened by hand closes after about four seconds; the checks stand on both sides of
    // that moment.
    Wait(3.9);
    EXPECT_TRUE(Stage().IsTrenchOpen(0));
    EXPECT_GT(rear->currentPositionX, Path().Trenches[0].x + 2);
    Wait(0.2);
    EXPECT_FALSE(Stage().IsTrenchOpen(0));
}

TEST_F(StageTest, GarrisonsAndHoldsOfTrenchesThatTheStageLacksAreSkipped) {
    // The number in "t1u" is the trench index itself, while a hold of "2:7" belongs to index 1.
    // This stage has no index 4, so the five men of "t4u" and the hold "5:9" are dropped, which
    // leaves 2 + 1 + 1 = 4 enemies.
    definitions.Set(2005, "T.t1u", R"([{"56": 2}, {"57": 1}])");
    definitions.Set(2005, "T.t2u", R"([{"56": 1}])");
    definitions.Set(2005, "T.t4u", R"([{"56": 5}])");
    definitions.Set(2005, "T.hot", R"("2:7,5:9")");
    RestartGame();
    StartDefendedMission(5);
    Wait(5);
    EXPECT_EQ(CountEnemies(), 4);
    EXPECT_EQ(Stage().GetUnitsCountEnemy(1), 3);
    EXPECT_TRUE(Stage().IsTrenchOpenEnemy(2));
    EXPECT_FALSE(Stage().IsTrenchOpenEnemy(1));

    EXPECT_EQ(Stage().GetHoldTimeForTrench(1), 7);
    EXPECT_EQ(Stage().GetHoldTimeForTrench(4), 0);
    Stage().SetFinishHoldTimeForTrench(1);
    // An index far beyond the last trench must do no harm.
    Stage().SetFinishHoldTimeForTrench(40);
    EXPECT_EQ(Stage().GetHoldTimeForTrench(1), 0);
}

TEST_F(StageTest, DefencesStandBehindTheLastTrenches) {
    definitions.Put("SCENE_ITEMS", BUNKER, "BUNKER", R"({"C": {"h": 100}})");
    definitions.Put("SCENE_ITEMS", ARTILLERY, "GUN", R"({"C": {"h": 100}, "NPC": {"ur": 4}})");
    definitions.Put("SCENE_ITEMS", MG_TOWER, "TOWER", R"({"C": {"h": 100}})");
    RestartGame();
    const auto defencesOf = [this](int mission) {
        StartDefendedMission(mission);
        Wait(1.1);
        std::vector<std::pair<int, int>> defences;
        for (const SceneItemBaseCtrl* unit : Battle().enemyUnitsPooler.LiveUnits()) {
            // A defence stands 2 to the right of its trench. A unit that matches none gets the
            // number of trenches as its index, which fails the comparison below.
            const auto trench = std::ranges::find_if(
                Path().Trenches, [unit](Vec3 at) { return std::abs(at.x + 2 - unit->currentPositionX) < 0.01f; });
            defences.emplace_back(unit->ItemId(), trench - Path().Trenches.begin());
        }
        return defences;
    };
    EXPECT_THAT(defencesOf(31), ElementsAre(std::pair(MG_TOWER, 3), std::pair(BUNKER, 2)));
    EXPECT_EQ(defencesOf(295).size(), 6u) << "never behind the first trench";
    EXPECT_EQ(defencesOf(296).size(), 0u);
}

TEST_F(StageTest, ABossGuardsTheLastTrenchOfSomeLateMissionsAndDecidesNothing) {
    store->SetXp(100);
    for (const int mission : {200, 204, 205}) {
        StartMission(mission);
        // Reaching the last trench is what calls the boss, and of these three missions just 205
        // has one.
        PlaceOwn(SOLDIER, 0)->OnUserUnitReachedTrench(Stage().TrenchCount() - 1);
        EXPECT_EQ(Battle().GetEnemyUnitCount(BOSS_GRUNT), mission == 205 ? 1 : 0) << mission;
    }
    Battle().GetFrontUnitEnemy()->Kill();
    EXPECT_FALSE(Battle().warEnded);
}

TEST_F(StageTest, ATruckThatIsLostWhileItDrivesInLosesTheBattle) {
    StartMission();
    // The truck appears between 2.4 and 2.9 seconds, so it is killed while still on its way in.
    Wait(2.4);
    EXPECT_FALSE(Stage().truck);
    Wait(0.5);
    Stage().truck->Kill();
    EXPECT_EQ(windows.shown.back(), "defeat");
}

TEST_F(StageTest, TheTimeOutSendsFiveBurstsThatOverrunThePlayer) {
    definitions.Set(2005, "C.tout", "10");
    RestartGame();
    StartDefendedMission(5);
    Wait(9.9);
    EXPECT_EQ(CountEnemies(), 0);
    // Now 13.9 seconds in, the first burst of ten is complete. Forty seconds later all five have
    // come, 5 * 10 = 50.
    Wait(4);
    EXPECT_EQ(windows.shown.back(), "time-out");
    EXPECT_EQ(CountEnemies(), 10);
    Wait(40);
    EXPECT_EQ(CountEnemies(), 50);

    // Starts the commander again, whom the helper had stopped, so that the battle can be fought to
    // its end.
    AIController::instance->OnMissionLoaded(false);
    ASSERT_TRUE(FightToTheEnd());
    EXPECT_FALSE(Battle().warPassed);
}

TEST_F(StageTest, ThePickerKeepsToWeightsLimitsAndPreparationTimes) {
    definitions.SetCatalog(Data::CatalogIDs::ENEMY_UNITS, {SOLDIER, OFFICER, GRANADE});
    definitions.Set(SOLDIER, "NPC.l", "1");
    definitions.Set(OFFICER, "NPC.prbl", "0.004");
    definitions.Set(GRANADE, "NPC.prbl", "0.5");
    definitions.Set(GRANADE, "NPC.pt", "10");
    RestartGame();
    StartMission();
    EnemyPicker picker;
    // Uses up the soldier's limit of one, and the officer's weight is too small for him to be
    // picked here. That leaves the grenade, which is not ready at first.
    PlaceEnemy(SOLDIER, Path().EndPoint.x);
    EXPECT_EQ(picker._GetUsableAttackUnitId(), EnemyPicker::NONE);
    Wait(5.1);
    EXPECT_EQ(picker._GetUsableAttackUnitId(), GRANADE);
    // The grenade was picked 5.1 seconds ago, less than its preparation time of 10, so nothing is
    // left to pick.
    Wait(5.1);
    EXPECT_EQ(picker._GetUsableAttackUnitId(), EnemyPicker::NONE);
}

TEST_F(StageTest, WithoutTheCommanderTheEnemyComesInWaves) {
    StartWavesOfMission5("2");
    Wait(10);
    EXPECT_EQ(CountEnemies(), 2);
    Wait(50);
    EXPECT_EQ(CountEnemies(), 4);
}

TEST_F(StageTest, NoWaveComesOnceTheBattleIsDecided) {
    // A limit of -1 still lets waves come. It is therefore the victory that keeps the second one
    // away, which the test above sees arrive within the same minute.
    StartWavesOfMission5("-1");
    Wait(10);
    EXPECT_EQ(CountEnemies(), 2);
    Battle().Victory();
    Wait(50);
    EXPECT_EQ(CountEnemies(), 2);
}

TEST_F(StageTest, TheTimeOutStopsInTheMiddleOfABurstOnceTheBattleIsDecided) {
    definitions.Set(2005, "C.tout", "10");
    RestartGame();
    for (const bool won : {true, false}) {
        StartDefendedMission(5);
        // Half a second after the time-out the burst is under way but not complete.
        Wait(10.5);
        const int sent = CountEnemies();
        // Without this, a burst that never started would pass the check at the end.
        EXPECT_GT(sent, 0);
        won ? Battle().Victory() : Battle().Defeated();
        Wait(30);
        EXPECT_EQ(CountEnemies(), sent) << won;
    }
}

}  // namespace
}  // namespace tarnholt
