/*
 * Follows everything that is paid or earned: coins, fuel, courage, rage, boosters and upgrades.
 * Payments go through UseCost or the purchase methods, and the tests then compare the store, the
 * battle's counters and the windows that were shown. Fuel runs on wallClock, which tests advance
 * by hand, while boosters and courage run on the battle time that Wait passes.
 */
#include "battle/fake_windows.h"

namespace tarnholt {
namespace {

using namespace Data::ResourceIDs;
using namespace Data::BoosterPackItemIDs;
using namespace Data::SceneItemIDs;
using testing::ElementsAre;
using testing::IsEmpty;

using EconomyTest = WindowedBattleTest;

TEST_F(EconomyTest, AShortageOfCoinsOrFuelLeadsToTheShopWhereOneIsWanted) {
    // Empties the list of windows, so that the next check sees nothing from the start of the game.
    windows.TakeShown();
    EXPECT_FALSE(Battle().UseCost(COINS, 501, "main_menu"));
    EXPECT_THAT(windows.TakeShown(), IsEmpty());

    windows.isSpendingWindowOpen = true;
    for (const int currency : {COINS, FUEL, CASH, COURAGE, XP}) EXPECT_FALSE(Battle().UseCost(currency, 501, ""));
    // Five currencies fall short, but just coins and fuel lead anywhere; cash, courage and XP are
    // refused silently.
    EXPECT_THAT(windows.TakeShown(), ElementsAre("shop 286", "Not enough Fuel!", "shop 298"));

    StartMission();
    EXPECT_FALSE(Battle().UseCost(COINS, 501, "main_menu"));
    EXPECT_THAT(windows.TakeShown(), ElementsAre("popup 286"));
    EXPECT_TRUE(Battle().UseCost(COINS, 500, "main_menu"));
    EXPECT_EQ(store->coinCount(), 0);
}

TEST_F(EconomyTest, FuelComesBackByTheWallClockAndKeepsItsRemainder) {
    ASSERT_EQ(store->fuelCount(), 20);
    Battle().UseCost(FUEL, 2, "main_menu");
    wallClock += 200;
    Battle().UseCost(FUEL, 3, "main_menu");
    wallClock += 100;
    Wait(1);
    // One fuel returns every 300 s. The first payment leaves 18 and starts the wait, the second
    // leaves 15 after 200 s, and 100 s later the first unit is due, which makes 16.
    EXPECT_EQ(store->fuelCount(), 16) << "the second payment does not restart the wait";

    wallClock += 750;
    RestartGame();
    // 750 s give two units and leave 150 s over, even across a restart. Another 150 s therefore
    // complete the next unit.
    EXPECT_EQ(store->fuelCount(), 18);
    wallClock += 150;
    Wait(1);
    EXPECT_EQ(store->fuelCount(), 19);
    wallClock += 100000;
    Wait(1);
    EXPECT_EQ(store->fuelCount(), 20);
    EXPECT_FALSE(Battle().fuelRefilling());
}

TEST_F(EconomyTest, FuelAboveTheMaximumIsNeverCutBack) {
    Battle().UseCost(FUEL, 2, "main_menu");
    // Above the maximum of 20, so there is nothing to refill, and neither the passing time nor the
    // restart may lower it.
    store->SetFuelCount(30);
    wallClock += 1000;
    Wait(1);
    Battle().UseCost(FUEL, 2, "main_menu");
    wallClock += 1000;
    RestartGame();
    EXPECT_EQ(store->fuelCount(), 28);
}

TEST_F(EconomyTest, TheProductionBoosterDoublesTheRefillForItsOwnFullTime) {
    store->SetBoosterCount(PRODUCTION_2X, 2);
    StartMission();
    Battle().DropBoosterPacks(PRODUCTION_2X);
    Wait(6);
    // A new mission ends the running booster. The second one must then last its own time, not what
    // was left of the first.
    StartMission();
    EXPECT_FALSE(Battle().IsUsingBoosterPack(PRODUCTION_2X));
    Battle().DropBoosterPacks(PRODUCTION_2X);
    Wait(9.8);
    // The purse starts at 15, and 20 refills count double, which makes 55.
    EXPECT_EQ(Battle().currentCouragePoints(), 15 + 2 * 20);
    Wait(60);
    EXPECT_FALSE(Battle().IsUsingBoosterPack(PRODUCTION_2X));
    EXPECT_EQ(Battle().currentCouragePoints(), 100);

    EXPECT_FALSE(Battle().DropBoosterPacks(PRODUCTION_2X));
    EXPECT_EQ(windows.shown.back(), "No Items remaining !");
}

TEST_F(EconomyTest, ReinforcementsAreFourFreeUnitsAndNeverThreeOfAKind) {
    useShippedDefinitions = true;
    RestartGame();
    for (int call = 0; call < 100; ++call) {
        StartMission();
        Battle().StartBoosterReinforcement();
        const auto units = Battle().userUnitsPooler.LiveUnits();
        ASSERT_EQ(units.size(), 4u);
        // The choice may differ from call to call, so the rule is checked over 100 calls.
        for (const SceneItemBaseCtrl* unit : units) ASSERT_LE(Battle().GetUserUnitCount(unit->ItemId()), 2);
        ASSERT_EQ(Battle().totalExpense, 0);
    }
}

TEST_F(EconomyTest, KillsPayRageAtOnceAndCourageThroughOneSupplyDropAtATime) {
    definitions.Set(SOLDIER, "C.gr", R"([{"152": 20}, {"151": 60}])");
    RestartGame();
    StartMission();
    // Kills an enemy at x and returns the supply drops that lie on the field afterwards.
    const auto killAt = [](float x) {
        PlaceEnemy(SOLDIER, x)->Kill();
        return Battle().GetUserUnits(MONEY_BONUS_ITEM);
    };
    const auto first = killAt(5);
    ASSERT_EQ(first.size(), 1u);
    // The drop lies 0.75 nearer to the player's end than the kill.
    EXPECT_FLOAT_EQ(first[0]->currentPositionX, 4.25f);
    EXPECT_EQ(Battle().currentRagePoints(), 22);
    killAt(5);
    EXPECT_EQ(killAt(5).size(), 1u);
    // Three kills would bring 2 + 3 x 20 = 62, but rage stops at 50.
    EXPECT_EQ(Battle().currentRagePoints(), 50);

    first[0]->Kill();
    EXPECT_THAT(killAt(5), IsEmpty());
    // 0.75 back from this kill would be 0.25 past the start, so the drop is held at 0.5.
    EXPECT_FLOAT_EQ(killAt(Path().StartPoint.x + 1).at(0)->currentPositionX, Path().StartPoint.x + 0.5f);
}

TEST_F(EconomyTest, PurchasesTakeTheirPriceGiveTheirGoodsAndStopWhereTheyMust) {
    EXPECT_TRUE(Battle().UpgradeItem(SOLDIER));
    EXPECT_EQ(store->GetItemLevel(SOLDIER), 1);
    EXPECT_EQ(windows.collecting.rewards, items->GetUnitLevelItem(1)->rewards);
    EXPECT_TRUE(Battle().HireTroop(OFFICER));
    EXPECT_TRUE(store->IsTroopHired(OFFICER));
    EXPECT_TRUE(Battle().UpgradeBooster(SHIELD));
    EXPECT_EQ(store->GetBoosterLevel(SHIELD), 1);
    EXPECT_EQ(store->coinCount(), 100);

    // The three purchases took 400 of 500 coins, and the remaining 100 do not cover the next
    // upgrade.
    EXPECT_FALSE(Battle().UpgradeItem(SOLDIER));
    EXPECT_TRUE(store->IsTutorialPlayed(Data::TutorialIDs::UPGRADES));
    store->SetCoinCount(9999);
    // At level 10 there is nothing left to buy, and reinforcements have no upgrade, so both are
    // refused despite the full purse and no coins are taken.
    store->SetItemLevel(SOLDIER, 10);
    EXPECT_FALSE(Battle().UpgradeItem(SOLDIER));
    EXPECT_FALSE(Battle().UpgradeBooster(REINFORCEMENT));
    EXPECT_EQ(store->coinCount(), 9999);

    EXPECT_EQ(Battle().GetSlotPurchaseCost(1), (Data::CostData{COINS, 36}));
    EXPECT_EQ(Battle().GetSlotPurchaseCost(99), (Data::CostData{COINS, 5}));
}

}  // namespace
}  // namespace tarnholt
