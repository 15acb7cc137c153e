/*
 * Plays the computer opponent both ways: through the menu, where it starts and decides by itself,
 * and by hand, where StartByHand() stops its own decisions and the tests call Decide() with one
 * order at a time. Its effects are read from the enemy pool, its purse and the trench last opened
 * for the enemy. Since it begins with 125 and prices come from items, the expected counts and
 * balances are worked out from those two.
 */
#include <gmock/gmock.h>

#include "versus_test.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;

/// The mission's own enemy is off, so every enemy on the field is the opponent's.
class ComputerOpponentTest : public VersusTest {
protected:
    static MC_NPCHelperCtrl& Opponent() { return *Match().npcHelper; }
    static size_t Enemies() { return Battle().enemyUnitsPooler.LiveUnits().size(); }
    int Price(int itemId) const { return items->GetSceneItemById(itemId)->cost.cost; }

    void Challenge() {
        __Config::env = Data::ENVIRONMENT::DEVELOPMENT;
        Ui().RefreshMainMenu();
        Settle();
        Click("MultiplayerButton");
        Click("NPCButton");
    }

    /// A battle in which the opponent decides only when a test tells it to.
    void StartByHand(int difficulty) {
        Battle().UnloadMission();
        Match().InitNPCMultiplayer();
        Opponent().StartGame(difficulty);
        // Has to follow StartGame(), which sets the opponent going. The pool is emptied afterwards
        // so that a unit bought in between is not counted.
        Opponent().DestroyQuickGame();
        Battle().enemyUnitsPooler.Reset();
        Step();
    }
};

TEST_F(ComputerOpponentTest, StartsAfterItsWaitAndStopsWithItsBattle) {
    Challenge();
    EXPECT_THAT(MC_NPCHelperCtrl::randomNames, testing::Contains(TextOf("OpponentComponent/NameText")));
    // The match begins between 2.5 and 4 seconds after the challenge, so the two waits check
    // either side of that moment.
    Wait(2.5);
    EXPECT_FALSE(Battle().warStarted);
    Wait(1.5);
    EXPECT_EQ(Battle().currentMission, 101);
    EXPECT_FALSE(IsOpen("MultiplayerWindow"));
    EXPECT_FALSE(Match().IsNetworkedMatchOpen());
    // Clears the field first, so the three enemies awaited next must have been sent from here on.
    Battle().enemyUnitsPooler.Reset();
    EXPECT_TRUE(WaitUntil([] { return Enemies() >= 3; }));

    Battle().UnloadMission();
    Battle().LoadCampaign(5);
    // Ten seconds would be enough for an opponent that outlived its battle to send units into the
    // new one.
    Wait(10);
    EXPECT_EQ(Enemies(), 0u);
}

TEST_F(ComputerOpponentTest, LeavingTheEntryWindowCallsTheMatchOff) {
    for (const char* way : {"BackButton", "HomeButton"}) {
        Challenge();
        Click("NPCButton");
        Click(way);
        // Longer than the 4 seconds within which a match that was not called off would have begun.
        Wait(5);
        EXPECT_FALSE(Battle().warStarted) << way;
        EXPECT_TRUE(IsOpen("MainMenuWindow")) << way;
    }
}

TEST_F(ComputerOpponentTest, IncomeGrowsWithDifficulty) {
    for (const auto& [difficulty, period, payment] : {std::tuple{0, 3.5, 25}, {9, 2.5, 43}}) {
        Battle().UnloadMission();
        Match().InitNPCMultiplayer();
        Opponent().StartGame(difficulty);
        Battle().enemyUnitsPooler.Reset();
        // Just past one period, so exactly one payment has come in: 125 + 25 at difficulty 0 and
        // 125 + 43 at 9.
        Wait(period + 0.25);
        int spent = 0;
        for (const SceneItemBaseCtrl* unit : Battle().enemyUnitsPooler.LiveUnits()) spent += Price(unit->ItemId());
        // What it buys is up to the opponent, so the prices of its living units are added back to
        // the purse.
        EXPECT_EQ(Opponent().moneyResource() + spent, 125 + payment) << difficulty;
    }
}

TEST_F(ComputerOpponentTest, BuysOnlyWhatItsPurseHolds) {
    StartByHand(0);
    for (int i = 0; i < 30; ++i) Opponent().Decide(SOLDIER);
    // Whole soldiers only: at a price of 30, the purse of 125 would pay for 4 and keep 5, and the
    // remaining tries buy nothing.
    EXPECT_EQ(Battle().GetEnemyUnitCount(SOLDIER), 125 / Price(SOLDIER));
    EXPECT_EQ(Opponent().moneyResource(), 125 % Price(SOLDIER));
}

TEST_F(ComputerOpponentTest, OrdersItsTrenchesForwardInTurn) {
    StartByHand(0);
    const int count = Stage().TrenchCount();
    for (int order = 1; order <= count + 2; ++order) {
        Opponent().Decide(MC_NPCHelperCtrl::ADVANCE_TRENCH);
        // Orders count down and wrap around. With 3 trenches the values are 2, 1, 0, then 3, which
        // is one past the last index, then 2 again; the two extra orders are there to reach the
        // wrap.
        EXPECT_EQ(Stage().temporaryOpenedTrenchEnemy, (2 * count + 1 - order) % (count + 1));
    }
}

TEST_F(ComputerOpponentTest, StrikesNeedDifficultyAndTimeAndComeOnce) {
    const struct {
        int itemId, difficulty;
        double wait;
        int strikes;
    } cases[] = {{AIRCRAFT, 3, 100, 0}, {AIRCRAFT, 9, 19, 0}, {AIRCRAFT, 4, 100, 1},
                 {GAS, 5, 125, 0},      {GAS, 9, 34, 0},      {GAS, 6, 125, 1}};
    for (const auto& [itemId, difficulty, wait, strikes] : cases) {
        StartByHand(difficulty);
        Wait(wait);
        for (int i = 0; i < 3; ++i) Opponent().Decide(itemId);
        EXPECT_EQ(Battle().GetEnemyUnitCount(itemId), strikes) << itemId << " at " << difficulty;
        if (itemId == GAS && strikes > 0) {
            EXPECT_EQ(Battle().enemyUnitsPooler.LiveUnits()[0]->GetPositionX(), Path().Trenches.back().x)
                << "it holds no trench";
        }
        Wait(5);
        EXPECT_TRUE(Battle().IsWarRunning()) << "a strike at nobody decides nothing";
    }
}

TEST_F(ComputerOpponentTest, MasksAreFreeAndWearOff) {
    for (const int difficulty : {2, 3}) {
        StartByHand(difficulty);
        Opponent().Decide(SOLDIER);
        Opponent().Decide(MASK);
        // This soldier is bought after the mask order and must wear one too, so the order covers
        // later units as well. At difficulty 2 it has no effect on either soldier.
        Opponent().Decide(SOLDIER);
        EXPECT_EQ(Opponent().moneyResource(), 125 - 2 * Price(SOLDIER));
        for (const auto* unit : Battle().enemyUnitsPooler.LiveUnits())
            EXPECT_EQ(unit->isMaskActivated, difficulty == 3);
    }
    // Continues the battle of the last pass, at difficulty 3. The count is asserted first because
    // the loop below would pass on an empty field.
    Wait(items->GetSceneItemById(MASK)->specialItemDuration + 0.1);
    ASSERT_EQ(Enemies(), 2u);
    for (const auto* unit : Battle().enemyUnitsPooler.LiveUnits()) EXPECT_FALSE(unit->isMaskActivated);
}

}  // namespace
}  // namespace tarnholt
