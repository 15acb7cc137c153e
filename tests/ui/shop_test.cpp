/*
 * Drives the shop through its windows and purse: popups over a running battle, the full shop in
 * the menu, and the back button between them. The fixture loads an empty main scene and grants
 * enough wins before each test; EnterBattle() then swaps the menu for campaign 5, and OpenPopup()
 * lays a shop popup over whatever is open. Tests read the outcome from the battle's pause flag,
 * the shared store counts and which windows show.
 */
#include "core/startup/main.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_test.h"
#include "ui/shop/shop_ids.h"
#include "ui/shop/shop_window_ctrl.h"

namespace tarnholt {
namespace {

constexpr int FUEL_CAN = 3501;

class ShopTest : public UiTest {
protected:
    void SetUp() override {
        const std::string mainScene(Main::MAIN_SCENE);
        SceneManager::instance->Register(mainScene, [](GameObject&) {});
        SceneManager::instance->Load(mainScene);
        UiTest::SetUp();
        // Ten wins lie above the seventh, from which the resource panels lead to the shop, so
        // clicks on them can act here.
        SetWins(10);
    }

    void EnterBattle() {
        Windows().FindOpenWindow("MainMenuWindow")->Close();
        Battle().LoadCampaign(5);
        // Both conditions are needed: the war must run and the loading window must be gone before
        // a test clicks anything in the battle.
        ASSERT_TRUE(WaitUntil([] { return Battle().IsWarRunning() && !Shown("MissionLoadingWindow"); }));
    }

    void OpenPopup(int setId) {
        Ui().ShowInternalPurchaseWindow({setId});
        Settle();
    }
};

TEST_F(ShopTest, ABattleWaitsForTheLastOfItsShopWindows) {
    EnterBattle();
    // With no coins the fuel item cannot be paid for, which brings up the coin shelf 286. Starting
    // from zero also lets a count above zero prove the credit.
    store->SetCoinCount(0);
    store->SetCashCount(1000);
    OpenPopup(ShopSetIDs::FUEL);
    EXPECT_TRUE(Battle().isPaused);
    EXPECT_FALSE(Shown("ShopSetItem_286"));

    Click("ShopItem_3501");
    Click("ShopSetItem_286/ShopItem_3521");
    Click("BuyButton");
    EXPECT_GT(store->coinCount(), 0) << "it is credited while the game stands still";
    EXPECT_FALSE(Shown("PurchaseItemWindow"));
    // Two popups are open by now, fuel and coins. Closing one must not resume the battle; that is
    // left to the second close below.
    Click("InternalPurchaseWindow/CloseButton");
    EXPECT_TRUE(Battle().isPaused);

    Click("ResourcePanels/CoinResourcePanel");
    EXPECT_FALSE(Shown("ShopWindow")) << "the remaining popup is still the shop";
    Click("InternalPurchaseWindow/CloseButton");
    EXPECT_FALSE(Battle().isPaused);
    EXPECT_FALSE(Shown("InternalPurchaseWindow") || Shown("ResourcePanels/CoinResourcePanel"));
}

TEST_F(ShopTest, ThePursesPlusIsTheSameOnEveryVisitOfTheMenu) {
    constexpr std::string_view plus = "ResourcePanels/CoinResourcePanel/PlusMark";
    ASSERT_TRUE(Shown(plus)) << "the shop is open to the player";
    EnterBattle();
    OpenPopup(ShopSetIDs::FUEL);
    EXPECT_FALSE(Shown(plus)) << "the full shop has no way back into the battle";
    Click("InternalPurchaseWindow/CloseButton");
    Battle().UnloadMission();
    Ui().ShowMainMenuWindow();
    Settle();
    EXPECT_TRUE(Shown(plus));
}

TEST_F(ShopTest, ClosingItOverThePauseWindowLeavesTheBattlePaused) {
    EnterBattle();
    Click("PauseButton");
    OpenPopup(ShopSetIDs::FUEL);
    // The pause window still holds the battle when the popup goes, so closing the shop must not
    // resume it on its own.
    Click("InternalPurchaseWindow/CloseButton");
    EXPECT_TRUE(Battle().isPaused);
    Click("ResumeButton");
    EXPECT_FALSE(Battle().isPaused);
}

TEST_F(ShopTest, NothingIsGrantedWhenTheMoneyHasGoneBeforeTheConfirmation) {
    store->SetCoinCount(100000);
    Ui().ShowPurchaseItemWindow(FUEL_CAN);
    Settle();
    // The window was opened with enough coins, so the price has to be checked again at the moment
    // of the click.
    store->SetCoinCount(1);
    const int fuel = store->fuelCount();
    Click("BuyButton");
    Wait(5);
    EXPECT_EQ(store->fuelCount(), fuel);
    EXPECT_EQ(store->coinCount(), 1);
    EXPECT_FALSE(Shown("PurchaseItemWindow"));
}

TEST_F(ShopTest, TheFocusedShelfIsInViewAlsoAfterARefresh) {
    Windows().FindOpenWindow("MainMenuWindow")->Close();
    Ui().ShowShopWindow(ShopSetIDs::COINS, "main_menu");
    for (int showing = 0; showing < 2; ++showing) {
        Wait(0.6);
        ASSERT_TRUE(Shown("ShopSetItem_286"));
        const Rect shelf = Shown("ShopSetItem_286")->WorldRect();
        // The intersection equals the shelf only if the shelf lies wholly inside the scroll view.
        // A shelf 100 high with 20 cut off would give 80 and fail.
        EXPECT_EQ(shelf.Intersection(ShopWindowCtrl::instance->ScrollView->Object().WorldRect()), shelf);
        Click("ResourcePanels/CoinResourcePanel");
    }
}

TEST_F(ShopTest, BackLeadsToWhereThePlayerCameFrom) {
    Click("TroopsButton");
    Ui().ShowShopWindow(-1, "troops_window");
    Settle();
    EXPECT_FALSE(IsOpen("TroopsWindow"));
    Click("BackButton");
    EXPECT_TRUE(IsOpen("TroopsWindow"));

    Click("HomeButton");
    Click("MissionsButton");
    Click("TeamButton");
    // The same origin is used twice, once over the missions and once over the deck, and back must
    // restore the windows that were open each time.
    Ui().ShowShopWindow(-1, "troops_window_mini");
    Settle();
    Click("BackButton");
    EXPECT_TRUE(IsOpen("MissionsWindow") && IsOpen("CampaignLobbyWindow"));

    Click("EditTeamButton");
    Ui().ShowShopWindow(-1, "troops_window_mini");
    Settle();
    Click("BackButton");
    EXPECT_TRUE(IsOpen("DeckWindow"));
    EXPECT_FALSE(IsOpen("ShopWindow") || IsOpen("MainMenuWindow"));
}

}  // namespace
}  // namespace tarnholt
