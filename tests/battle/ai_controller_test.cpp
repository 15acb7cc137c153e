/*
 * Tests what the enemy AI buys, when it saves up, how it uses rage and trenches, and how it earns.
 * Most tests place units by hand, set the purse and trigger one decision, then read the AI's state
 * or the units that appeared. Two tests leave the timers running and check income and purchases
 * over time. Definitions changed inside a test are followed by RestartGame before a mission
 * starts.
 */
#include "battle/ai/ai_controller.h"

#include "support/battle_test.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;
using State = AIController::State;

/// The AI may buy a soldier (10 courage, 100 health), an officer (40, 150) and a grenade (5 rage). Its timers are off:
/// a test calls for each decision. The path of mission 12 runs from -3 to 19.7.
class AITest : public BattleTest {
protected:
    AITest() {
        __Config::noEnemyMode = false;
        definitions.Set(OFFICER, "C.c", R"({"151": 40})");
        definitions.Set(OFFICER, "C.h", "150");
        definitions.Set(GRANADE, "C.drffu", "1");
        definitions.SetCatalog(Data::CatalogIDs::ENEMY_UNITS, {SOLDIER, OFFICER, GRANADE});
    }

    static AIController& AI() { return *AIController::instance; }

    // Unloading the mission in the AI alone stops its timers, while the battle itself stays
    // loaded.
    static void StartWithoutTimers(int mission = 12) {
        StartMission(mission);
        AI().UnloadMission();
    }

    /// What the AI buys with that much courage; 0 for nothing.
    static int Buy(int courage) {
        const size_t before = Battle().enemyUnitsPooler.LiveUnits().size();
        AI().currentCouragePoints = courage;
        AI().MakeDecisionForCourage();
        const auto units = Battle().enemyUnitsPooler.LiveUnits();
        return units.size() > before ? units.back()->ItemId() : 0;
    }
};

TEST_F(AITest, BuysTheMostHealthToAttackAndTheDearestUnitToDefend) {
    // With 40 courage, four soldiers bring 400 health and one officer 150, so an attack favours
    // soldiers, while defence takes the officer as the dearest unit. The state changes between 8
    // and 9, around the middle of the path at 8.35.
    const struct {
        float playerX;
        State state;
        int bought;
    } cases[] = {{8, State::ATTACK, SOLDIER}, {9, State::DEFENCE, OFFICER}, {15, State::DANGER, OFFICER}};
    for (const auto& [playerX, state, bought] : cases) {
        StartWithoutTimers();
        PlaceOwn(SOLDIER, playerX);
        EXPECT_EQ(Buy(40), bought) << playerX;
        EXPECT_EQ(AI().currentState, state) << playerX;
    }
    // 9 is one short of the cheapest unit.
    EXPECT_EQ(Buy(9), 0);
}

TEST_F(AITest, SkipsATurnAfterBuyingTheSameUnitTooOften) {
    StartWithoutTimers();
    std::string turns;
    for (int turn = 0; turn < 9; ++turn) turns += Buy(10) ? 'x' : '.';
    // Four purchases pass before the first skipped turn, but three before the second.
    EXPECT_EQ(turns, "xxxx.xxx.");
}

TEST_F(AITest, SavesForABetterUnitWhileThereIsTimeButNotInDanger) {
    StartWithoutTimers();
    for (int i = 0; i < 3; ++i) PlaceOwn(SOLDIER, 10);
    // The three arrive in 8.7 s, which is worth 18 courage.
    EXPECT_EQ(Buy(30), 0);
    // 47 would pay for an officer at 40, yet it is one short of the earlier 30 + 18 = 48, so the
    // AI goes on waiting.
    EXPECT_EQ(Buy(47), 0);

    StartWithoutTimers();
    for (int i = 0; i < 3; ++i) PlaceOwn(SOLDIER, 10);
    EXPECT_EQ(Buy(30), 0);
    // A unit this far along means danger, so the AI stops saving and spends its 30 on what it can
    // afford now.
    PlaceOwn(SOLDIER, 16);
    EXPECT_EQ(Buy(30), SOLDIER);
}

TEST_F(AITest, NeverWaitsForMoreThanItsPurseHolds) {
    definitions.Set(OFFICER, "C.c", R"({"151": 100})");
    RestartGame();
    StartWithoutTimers();
    for (int i = 0; i < 3; ++i) PlaceOwn(SOLDIER, 10);
    // 95 + 18 would be 113, but the officer is bought as soon as the purse holds 100.
    EXPECT_EQ(Buy(95), 0);
    EXPECT_EQ(Buy(100), OFFICER);
}

TEST_F(AITest, UsesRageWhenOutweighedAndPaysForAThrowThatFallsShort) {
    for (const float playerX : {14.f, 17.f}) {
        StartWithoutTimers();
        PlaceOwn(SOLDIER, playerX);
        AI().MakeDecisionForRage();
        EXPECT_EQ(AI().currentRagePoints, 6);

        // The second soldier tips the balance, and the grenade's price of 5 takes rage from 6 to
        // 1. From the path's end at 19.7 it is 2.7 to a target at 17, but 5.7 to one at 14, where
        // the rage is spent and no grenade appears.
        PlaceOwn(SOLDIER, playerX);
        AI().MakeDecisionForRage();
        EXPECT_EQ(AI().currentRagePoints, 1);
        EXPECT_EQ(Battle().GetEnemyUnitCount(GRANADE), playerX == 17 ? 1 : 0);
    }
}

TEST_F(AITest, OrdersAFullTrenchForwardOnlyWhileItAttacks) {
    for (const bool isPressed : {false, true}) {
        StartWithoutTimers();
        if (isPressed) PlaceOwn(SOLDIER, 9);
        for (const int unit : {OFFICER, SOLDIER}) {
            EXPECT_EQ(Stage().GetUnitsCountEnemy(2), unit == OFFICER ? 0 : 1);
            PlaceEnemy(unit, Path().Trenches[2].x)->OnEnemyUnitReachedTrench(2);
            // Brings the AI's state up to date with the units just placed, before the trenches are
            // decided on. One unit does not fill the trench; the second does.
            Buy(0);
            AI().MakeDecisionForTrenches();
        }
        EXPECT_EQ(Stage().GetUnitsCountEnemy(2), isPressed ? 2 : 0);
    }
}

TEST_F(AITest, EarnsAtItsMissionsPaceAndFromThePlayersDeeds) {
    // With nothing but a grenade on offer, no courage is spent, so the purse shows the income
    // alone: the initial 30 plus the mission's refills.
    definitions.SetCatalog(Data::CatalogIDs::ENEMY_UNITS, {GRANADE});
    definitions.Set(SOLDIER, "C.gr", R"([{"151": 60}])");
    RestartGame();
    for (const auto& [mission, refills] : {std::pair{5, 31}, {3, 13}, {11, 21}, {12, 9}}) {
        StartMission(mission);
        Wait(15.2);
        EXPECT_EQ(AI().currentCouragePoints, 30 + refills) << mission;
    }

    StartWithoutTimers();
    PlaceOwn(SOLDIER, 0)->Kill();
    EXPECT_EQ(AI().currentCouragePoints, 30);
    PlaceOwn(SOLDIER, 0)->Kill();
    // The first kill leaves the purse at 30, and after the second it holds 30 + 2 x 60.
    EXPECT_EQ(AI().currentCouragePoints, 150);
    PlaceOwn(SOLDIER, 0)->cruelness = 75;
    Buy(0);
    EXPECT_EQ(AI().currentCouragePoints, 4);
}

TEST_F(AITest, NeitherEarnsNorSendsAnyoneOnceTheBattleIsDecided) {
    for (const bool won : {true, false}) {
        StartMission();
        Wait(10);
        // Makes sure that the AI was sending units before the battle is decided; otherwise the
        // checks below would prove nothing.
        ASSERT_GT(Battle().enemyUnitsPooler.LiveUnits().size(), 0u);
        won ? Battle().Victory() : Battle().Defeated();
        const size_t sent = Battle().enemyUnitsPooler.LiveUnits().size();
        const int courage = AI().currentCouragePoints;
        const int rage = AI().currentRagePoints;
        Wait(60);
        EXPECT_EQ(Battle().enemyUnitsPooler.LiveUnits().size(), sent) << won;
        EXPECT_EQ(AI().currentCouragePoints, courage) << won;
        EXPECT_EQ(AI().currentRagePoints, rage) << won;
    }
}

TEST_F(AITest, AnswersAParatrooperAtItsEndWithFlamesAfterMission50) {
    definitions.Put("SCENE_ITEMS", PARATROOPER, "PARATROOPER", R"({"C": {"dd": 1, "h": 100}})");
    definitions.Put("SCENE_ITEMS", DOUBLE_FLAMETHROWER, "FLAMER", R"({"C": {"c": {"151": 30}, "h": 100}})");
    RestartGame();
    for (const int mission : {50, 51}) {
        StartWithoutTimers(mission);
        PlaceOwn(PARATROOPER, Path().EndPoint.x - 2.9f);
        // The flamethrower is not in the catalog that the fixture sets, so an ordinary purchase
        // could not produce it. The purse of 30 just covers its price.
        EXPECT_EQ(Buy(30), mission == 51 ? DOUBLE_FLAMETHROWER : SOLDIER);
    }
}

}  // namespace
}  // namespace tarnholt
