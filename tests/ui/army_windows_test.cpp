/*
 * Plays through the troops window, the deck editor, the truck window and the upgrades lesson by
 * tapping named controls, then compares what shows with the store. ArmyTest starts with twenty
 * wins and plenty of coins, and a test sets its rank, levels or purse before it opens the window
 * concerned, or changes them beneath an open one to see it follow. UpgradesLessonTest builds on
 * this and starts the lesson by hand.
 */
#include <fmt/core.h>

#include "battle/tutorial/tutorial_controller.h"
#include "core/store/preference_keys.h"
#include "support/ui_test.h"
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/troops_window_ctrl.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;
using Data::BoosterPackItemIDs::SHIELD;

constexpr int STEAM_WAGON = 730;
constexpr int HALF_TRACK = 732;
constexpr int RICH = 1000000;

class ArmyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // These follow the base SetUp because the store and the menu exist only after it.
        SetWins(20);
        store->SetCoinCount(RICH);
    }

    // Gives exactly the XP that the rank requires. It opens no window by itself, so tests that
    // need the rank window call ShowNewRankWindow as well.
    void ReachRank(int rank) { store->SetXp(Items::instance->GetPlayerLevelItem(rank)->requiredXP); }
    static UnitsStatsComponentCtrl& Panel() { return *TroopsWindowCtrl::instance->UnitsStatsComponent; }
    // The button must show and be a DefaultButtonCtrl, as neither lookup is checked.
    static bool Reacts(std::string_view button) { return Shown(button)->Get<DefaultButtonCtrl>()->interactable; }

    void OpenDeckEditor() {
        Click("MissionsButton");
        Click("TeamButton");
        Click("EditTeamButton");
    }

    /// The ids of a list's rows, in the order in which they stand.
    static std::vector<int> RowsOf(const DataListComponentCtrl& list) {
        std::vector<int> ids;
        for (const auto& row : list.Object().Children()) {
            // The id is what follows the last underscore: "DeckUnitItem_56" gives 56. Inactive
            // rows are skipped, so the result holds what the player sees.
            if (row->IsActiveSelf()) ids.push_back(std::stoi(row->name.substr(row->name.rfind('_') + 1)));
        }
        return ids;
    }
};

TEST_F(ArmyTest, TheActionFollowsTheStateOfTheUnit) {
    ReachRank(8);
    const auto& levels = Items::instance->GetUnitLevels();
    // Sets up the different states side by side. With n upgrade levels, the officer at n - 1 has
    // just levels.back() ahead, while the grenade at n and the shield at its top level have
    // nothing left to buy.
    store->SetItemLevel(OFFICER, static_cast<int>(levels.size()) - 1);
    store->SetItemLevel(GRANADE, static_cast<int>(levels.size()));
    store->SetBoosterLevel(SHIELD, Data::BoosterPackItemData::TOP_LEVEL);
    Click("TroopsButton");
    EXPECT_EQ(TextOf("ActionButton/Face/Text"), "UPGRADE");
    // The unit selected at opening has no upgrade yet, so its price is that of the first level.
    EXPECT_EQ(TextOf("ActionButton/CountText"), std::to_string(levels.front().cost.cost));
    EXPECT_FALSE(Shown("DurationItem") || Shown("LevelPanel/Caption"));
    EXPECT_FALSE(Shown("UnitItemButton_68") || Shown("UnitItemButton_658"));

    Panel().SelectItem(SNIPER);
    EXPECT_EQ(TextOf("ActionButton/Face/Text"), "HIRE");

    Panel().SelectItem(OFFICER);
    // The last upgrade needs a higher rank than 8, so the rank it asks for stands in place of the
    // button.
    EXPECT_FALSE(Shown("ActionButton"));
    EXPECT_EQ(TextOf("NeedPlayerRankInfoText"), std::to_string(levels.back().unlockRank));

    // Locked units keep the button, but it does not react, and the text names what they wait for.
    for (const auto& [unit, text] :
         {std::pair{DOUBLE_FLAMETHROWER, "Unlocks at Player Rank"}, {MARK_V, "Unlocks at Campaign"}}) {
        Panel().SelectItem(unit);
        EXPECT_EQ(TextOf("UnlockedInfoText"), text);
        EXPECT_FALSE(Reacts("ActionButton"));
    }

    for (const int finished : {GRANADE, SHIELD}) {
        Panel().SelectItem(finished);
        EXPECT_FALSE(Shown("ActionPanel") || Shown("UnlockedInfoPanel")) << finished;
    }
    // The loop ended on the shield, so these lines check a booster's stats: a duration, but no
    // damage or drop cost.
    EXPECT_TRUE(Shown("DurationItem"));
    EXPECT_FALSE(Shown("DamageItem") || Shown("DropCostItem"));
}

TEST_F(ArmyTest, ThePreviewReturnsAfterAPopup) {
    Click("TroopsButton");
    Ui().ShowMessageWindow("Locked!", 1);
    EXPECT_FALSE(Shown("TroopsWindow/ArmatureUIPrefab"));
    // Nothing taps the popup away; it must close by itself within this wait and bring the preview
    // back.
    Wait(2);
    EXPECT_TRUE(Shown("TroopsWindow/ArmatureUIPrefab"));
}

TEST_F(ArmyTest, TheBoostersTabFillsEvenIfItWasLeftAtOnce) {
    Click("TroopsButton");
    // Calls the handler directly because Click would settle afterwards, and the tab must be left
    // before it has had that time.
    Shown("BoostersButton")->Get<DefaultButtonCtrl>()->OnClickThis();
    Click("DeckButton");
    Click("BoostersButton");
    EXPECT_TRUE(Shown("DurationItem"));
}

TEST_F(ArmyTest, TheDeckEditorKeepsCatalogOrderAndItsCapacity) {
    ReachRank(40);
    for (const int unit : Items::instance->GetRecruitableUnits()) store->HireTroop(unit, true);
    OpenDeckEditor();
    const DeckWindowCtrl& window = *DeckWindowCtrl::instance;
    const std::vector<int> full = store->GetDeck();
    // The steps below count on a full deck: the first tap on 251 must change nothing because no
    // slot is free.
    ASSERT_EQ(std::ssize(full), Items::instance->troopsSlots);
    for (const int unit : RowsOf(*window.TroopsDataList)) {
        EXPECT_TRUE(unit != MASK && !Items::instance->GetSceneItemById(unit)->dragAndDrop) << unit;
    }

    Click("SupportUnitsDataList/DeckUnitItem_251");
    EXPECT_EQ(store->GetDeck(), full);
    // Taking out 56 frees a slot for 251, and taking out 57 frees one for 56 again. The soldier
    // was added last and still has to stand first, which tells catalog order from the order of
    // adding.
    Click("TroopsDataList/DeckUnitItem_56");
    Click("SupportUnitsDataList/DeckUnitItem_251");
    Click("TroopsDataList/DeckUnitItem_57");
    Click("TroopsDataList/DeckUnitItem_56");
    EXPECT_EQ(RowsOf(*window.DeckDataList), store->GetDeck());
    EXPECT_EQ(store->GetDeck().front(), SOLDIER);
    EXPECT_EQ(std::ranges::count(store->GetDeck(), MINE), 1);

    // Two units left and two came in, so the deck is at its capacity again and another card must
    // bring up a message.
    Click("TroopsDataList/DeckUnitItem_295");
    EXPECT_TRUE(IsOpen("MessageWindow"));
}

TEST_F(ArmyTest, NeitherEditorLeavesTheDeckEmpty) {
    Click("TroopsButton");
    Click("DeckButton");
    for (const int unit : store->GetDeck()) {
        // The soldier is left for last, so that its removal is the one that would empty the deck.
        if (unit != SOLDIER) Click(fmt::format("DeckContentItem_{}/RemoveButton", unit));
    }
    Click("DeckContentItem_56/RemoveButton");
    EXPECT_EQ(store->GetDeck(), std::vector{SOLDIER});
    EXPECT_FALSE(Shown("UnitsItemsDataList/DeckContentItem_56"));

    Click("HomeButton");
    OpenDeckEditor();
    Click("TroopsDataList/DeckUnitItem_56");
    // The deck editor does let the deck become empty while it is open; the soldier comes back when
    // the battle button is tapped.
    ASSERT_TRUE(store->GetDeck().empty());
    Click("BattleButton");
    EXPECT_EQ(store->GetDeck(), std::vector{SOLDIER});
}

TEST_F(ArmyTest, ABattleWithoutFuelLeavesTheDeckEditorOpen) {
    OpenDeckEditor();
    // The fuel goes after the editor has opened, so the shortage is met at the battle button.
    store->SetFuelCount(0);
    Click("BattleButton");
    EXPECT_TRUE(IsOpen("DeckWindow"));
    EXPECT_FALSE(IsOpen("MissionLoadingWindow"));
}

TEST_F(ArmyTest, ARankUpOverTheDeckEditorUnlocksItsCards) {
    OpenDeckEditor();
    // Makes sure that the lock was there, or its absence at the end would prove nothing.
    ASSERT_TRUE(Shown("TroopsDataList/DeckUnitItem_57/LockImage"));
    // The rank changes while the editor is open, so its cards have to be refreshed when the window
    // above them closes.
    ReachRank(2);
    Ui().ShowNewRankWindow(2);
    Wait(3);
    Click("NewRankWindow/OKButton");
    EXPECT_FALSE(Shown("TroopsDataList/DeckUnitItem_57/LockImage"));
}

TEST_F(ArmyTest, AShortageInTheSmallWindowLeadsToTheShopAndBack) {
    ReachRank(2);
    // With the rank raised and the purse empty, it is the coins that stop the upgrade.
    store->SetCoinCount(0);
    OpenDeckEditor();
    Click("DeckDataList/DeckUnitItem_56");
    Click("ActionButton");
    EXPECT_TRUE(IsOpen("ShopWindow"));
    EXPECT_FALSE(IsOpen("TroopsWindowMini"));
    Click("BackButton");
    EXPECT_TRUE(IsOpen("DeckWindow"));
}

TEST_F(ArmyTest, TheSmallWindowsPurseLiesInItsFrameAndFollowsTheCoins) {
    OpenDeckEditor();
    Click("DeckDataList/DeckUnitItem_56");
    const Rect frame = Shown("TroopsWindowMini/Frame")->WorldRect();
    const Rect purse = Shown("TroopsWindowMini/Purse")->WorldRect();
    // The union equals the frame only if the purse does not reach beyond any of its edges.
    EXPECT_EQ(frame.Union(purse), frame);
    // Changes the store alone, with no refresh call, so the purse has to notice by itself.
    store->SetCoinCount(1234);
    EXPECT_EQ(TextOf("TroopsWindowMini/Purse/ResourceItem_148/CountText"), "1234");
}

TEST_F(ArmyTest, ASlotOfferGoesOnceItIsPaid) {
    // Brings the offer back, as a slot that counts as purchased would leave nothing to tap.
    Battle().slotUnlockedByPurchase = false;
    OpenDeckEditor();
    Click("PurchaseByCoinPanel");
    // The purse started at RICH, so this also shows that the price was taken exactly once.
    EXPECT_EQ(store->coinCount(), RICH - Battle().GetSlotPurchaseCost(21).cost);
    EXPECT_FALSE(Shown("PurchaseByCoinPanel") || Shown("PurchaseByAdsPanel"));
}

TEST_F(ArmyTest, ATruckIsOnShowUntilItIsSelected) {
    ReachRank(8);
    Click("TruckButton");
    Click(fmt::format("UnitItemButton_{}", HALF_TRACK));
    // A tap on a card changes the truck on show, while the stored choice remains the jeep, to
    // which the last check returns.
    EXPECT_EQ(Windows().currentArmatureUIPrefab->itemId, HALF_TRACK);
    Click("SelectButton");
    EXPECT_EQ(store->GetSelectedTruck(), JEEP);

    // The rewards of the upgrade open over the window, which resets the chrome's truck.
    Click(fmt::format("UnitItemButton_{}", STEAM_WAGON));
    Click("ActionButton");
    EXPECT_EQ(store->GetItemLevel(STEAM_WAGON), 1);
    EXPECT_EQ(Windows().currentArmatureUIPrefab->itemId, STEAM_WAGON);
    // Gives the rewards time to go, since a tap passes through hit testing and would land on
    // whatever lies on top.
    Wait(5);
    Click("BackButton");
    EXPECT_EQ(Windows().currentArmatureUIPrefab->itemId, JEEP);
}

TEST_F(ArmyTest, TheSelectedTruckDrivesIntoBattle) {
    Click("TruckButton");
    Click(fmt::format("UnitItemButton_{}", STEAM_WAGON));
    Click("SelectButton");
    StartMission();
    // The truck needs time to appear on the stage after the mission starts.
    Wait(3);
    ASSERT_TRUE(Stage().truck);
    EXPECT_EQ(Stage().truck->ItemId(), STEAM_WAGON);
}

// Replays the upgrades lesson, which the base fixture has marked as played, and checks that it
// lets go of the interface however it ends.
class UpgradesLessonTest : public ArmyTest {
protected:
    void Begin() {
        SetWins(3);
        // Takes back the mark set while the scene was built, before the lesson is started.
        store->SetData(Keys::TUTORIAL(Data::TutorialIDs::UPGRADES), false);
        TutorialController::instance->_PlayTutorialUpgrades();
        Click("TroopsButton");
    }

    // An ended lesson must be recorded as played and leave neither its button filter nor its arrow
    // behind.
    void ExpectOver() {
        EXPECT_TRUE(store->IsTutorialPlayed(Data::TutorialIDs::UPGRADES));
        EXPECT_FALSE(DefaultButtonCtrl::filter);
        EXPECT_FALSE(Shown("TutorialArrow"));
    }
};

TEST_F(UpgradesLessonTest, EndsWhenTheRankBarsTheUpgrade) {
    Begin();
    // No rank was reached here, so the panel that asks for one must stand in the way of the
    // upgrade.
    ASSERT_TRUE(Shown("NeedPlayerRankPanel"));
    ExpectOver();
}

TEST_F(UpgradesLessonTest, EndsWhenThePlayerCannotPay) {
    // The rank is high enough for the button to show, so the lesson gets as far as the payment and
    // ends there.
    ReachRank(3);
    store->SetCoinCount(0);
    Begin();
    Click("ActionButton");
    ExpectOver();
}

TEST_F(UpgradesLessonTest, GoesOnAfterARankUpOverIt) {
    ReachRank(3);
    Begin();
    Ui().ShowNewRankWindow(3);
    Wait(3);
    Click("NewRankWindow/OKButton");
    EXPECT_FALSE(IsOpen("NewRankWindow"));

    // The lesson must still hold the player after the popup. Neither the back button nor card 57
    // may take effect, so the action button upgrades the soldier, which is 56.
    Click("BackButton");
    Click("UnitItemButton_57");
    Click("ActionButton");
    EXPECT_EQ(store->GetItemLevel(SOLDIER), 1);
    ExpectOver();
}

}  // namespace
}  // namespace tarnholt
