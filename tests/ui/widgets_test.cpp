/*
 * Exercises single widgets, some built on the popup overlay and some found in the main menu.
 * Widgets are set through their own fields or through the shared store, given time with Wait() or
 * Step(), and then read back as text, colour, size or visibility. Several tests depend on the
 * definitions in items, so expected values are computed from those and not written out.
 */
#include "support/ui_test.h"
#include "ui/theme/theme.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"
#include "ui/widgets/count_down_timer_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"
#include "ui/widgets/resource_panel_ctrl.h"
#include "ui/widgets/ui_sprite_animation_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;

class WidgetsTest : public UiTest {
protected:
    static GameObject& Layer() { return *Windows().PopupOverlay; }
};

TEST_F(WidgetsTest, TheCountdownFormatsRealTimeAndStopsAtZero) {
    struct Case {
        int seconds;
        bool labelFormat;
        bool showSeconds;
        const char* text;
    };
    // The battle stands still for the whole test, so a timer that followed game time would never
    // leave its starting value.
    Battle().Pause(true);
    CountDownTimerCtrl& timer = AddCountdown(Layer(), "Timer", Sized(100, 20));
    for (const Case& c : {Case{3725, true, true, "1h 2m 5s"},
                          {600, true, false, "0h 10m"},
                          {59, true, false, "59s"},
                          {3725, false, false, "01:02:05"},
                          {65, false, false, "01:05"},
                          {-1, false, false, "00:00"}}) {
        timer.labelFormat = c.labelFormat;
        timer.showSeconds = c.showSeconds;
        // One second is added and 1.1 seconds pass, so the text must have ticked once: 3726
        // becomes 3725, which is 1h 2m 5s. The last case starts at 0 and must stay there.
        timer.SetTime(c.seconds + 1);
        Wait(1.1);
        EXPECT_EQ(timer.TimerText->Text(), c.text);
    }
}

TEST_F(WidgetsTest, APriceThatCannotBePaidGreysItsButtonAndNoRewardOnItUndoesThat) {
    const PriceButton buy = AddPriceButton(Layer(), "Buy", Sized(180, 60), "BUY");
    const auto greyed = [&buy] { return buy.button.Background->color != WHITE; };
    buy.price.SetData({Data::ResourceIDs::CASH, 500, false});
    // The chip goes onto the button's face after the price has greyed it, and adding it must not
    // restore the tint.
    AddRewardChip(*buy.button.Face, Data::ResourceIDs::COINS, 100);
    EXPECT_TRUE(greyed());
    // Price and interactability grey the button independently. Enabling it does not outweigh a
    // price that cannot be paid, and a price that can be paid does not outweigh disabling it
    // further down.
    buy.button.SetInteractable(true);
    EXPECT_TRUE(greyed());
    buy.price.SetData({Data::ResourceIDs::CASH, 5, true});
    EXPECT_FALSE(greyed());
    buy.button.SetInteractable(false);
    EXPECT_TRUE(greyed());
}

TEST_F(WidgetsTest, ASheetRunsLeftToRightAndDownward) {
    Image& image = AddImage(Layer(), "Sheet", Sized(40, 40), "ui/card");
    auto& sheet = image.Object().Add<UISpriteAnimationCtrl>();
    sheet.tilesX = 4;
    sheet.tilesY = 2;
    sheet.framesCount = 8;
    sheet.fps = 10;
    // At 10 frames a second, 1.35 seconds reach frame 13, and 13 % 8 is frame 5: column 1 of the
    // second row. Its x is 1 / 4, and its y is 0 because v grows upward and the second row is the
    // lower half.
    Wait(1.35);
    EXPECT_EQ(image.uvRect, Rect::FromSize({0.25f, 0}, {0.25f, 0.5f}));
}

TEST_F(WidgetsTest, AHintShowsUntilTheFirstTapEver) {
    EXPECT_TRUE(Shown("MissionsButton/ToolTipComponent"));
    Click("MissionsButton");
    // The tap has to be remembered across a restart, not just by the running menu.
    RestartGame();
    Settle();
    EXPECT_TRUE(Shown("MissionsButton"));
    EXPECT_FALSE(Shown("MissionsButton/ToolTipComponent"));
}

TEST_F(WidgetsTest, TheXpPanelMeasuresWithinTheRankAndIsFullAtTheTop) {
    const auto& panel = *Shown("XPResourcePanel")->Get<ResourcePanelCtrl>();
    const auto filled = [&panel] {
        const GameObject& filler = *panel.Progress->ProgressFiller;
        return filler.Size().x / filler.Parent()->Size().x;
    };
    const int from = items->GetPlayerLevelItem(10)->requiredXP, to = items->GetPlayerLevelItem(11)->requiredXP;
    // A quarter of the way from rank 10 to 11. The bar measures from the start of the rank, while
    // the text shows the total xp against the next threshold.
    store->SetXp(from + (to - from) / 4);
    EXPECT_EQ(panel.CountText->Text(), std::to_string(store->xp()) + "/" + std::to_string(to));
    EXPECT_NEAR(filled(), 0.25f, 0.01f);

    store->SetXp(std::numeric_limits<int>::max());
    EXPECT_EQ(filled(), 1);

    // Damaged definitions may put the thresholds anywhere.
    constexpr int LOW = std::numeric_limits<int>::min(), HIGH = std::numeric_limits<int>::max();
    // The span from LOW to HIGH does not fit an int, so the subtraction must be done in a wider
    // type. Zero lies at the middle of it, hence 0.5 plus a small share.
    EXPECT_FLOAT_EQ(RankProgress(7976, LOW, HIGH), 0.5f + 7976.f / (2.f * HIGH));
    EXPECT_FLOAT_EQ(RankProgress(HIGH, LOW, HIGH), 1);
    // Equal thresholds leave a span of zero, which must give 0 and not a division by it.
    EXPECT_FLOAT_EQ(RankProgress(5, 10, 10), 0);
}

TEST_F(WidgetsTest, TheFuelPanelCountsDownToTheNextUnitOnlyWhileRefilling) {
    const Data::ResourceItemData& fuel = *items->GetResourceItem(Data::ResourceIDs::FUEL);
    EXPECT_FALSE(Shown("FuelResourcePanel/Timer"));
    // Leaves the tank one unit short of full: with 30 held and a maximum of 20, 11 are spent and
    // 19 remain. One production period then fills it, and 4.5 seconds before its end the timer
    // reads 00:05.
    ASSERT_TRUE(Battle().UseCost(fuel.itemId, store->fuelCount() - fuel.max + 1, "main_menu"));
    Wait(fuel.productionTime - 4.5);
    EXPECT_EQ(TextOf("FuelResourcePanel/Timer"), "00:05");
    Wait(6);
    EXPECT_EQ(TextOf("FuelResourcePanel/CountText"), std::to_string(fuel.max) + "/" + std::to_string(fuel.max));
    EXPECT_FALSE(Shown("FuelResourcePanel/Timer"));
}

TEST_F(WidgetsTest, APanelLeadsToTheShopFromTheSeventhWin) {
    SetWins(6);
    Click("CoinResourcePanel");
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    SetWins(7);
    Click("CoinResourcePanel");
    EXPECT_FALSE(IsOpen("MainMenuWindow"));
}

TEST_F(WidgetsTest, EveryPreviewPlaysWithoutLeavingAnythingBehind) {
    GameObject& holder = AddGroup(Layer(), "Holder", Sized(240, 200));
    std::vector<ArmatureUIPrefabCtrl*> previews;
    for (const auto& unit : items->GetAllSceneItems()) {
        // Items without a prefab are skipped, as the shield checked below is.
        if (const auto prefab = UIController::GetArmatureUIPrefabById(unit.itemId))
            previews.push_back(&prefab.Instantiate(holder));
    }
    EXPECT_FALSE(UIController::GetArmatureUIPrefabById(Data::BoosterPackItemIDs::SHIELD));
    const auto isFiring = [](const auto* preview) { return !preview->Object().Find("Effects")->Children().empty(); };
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::any_of(previews, isFiring); }));

    Wait(12);
    // Switching off the parent must also clear the effects the previews have spawned, within one
    // step.
    holder.SetActive(false);
    Step();
    EXPECT_TRUE(std::ranges::none_of(previews, isFiring));
}

}  // namespace
}  // namespace tarnholt
