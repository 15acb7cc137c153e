/*
 * Follows prizes from the moment they are earned to the player's holdings, through collections,
 * crates, the calendar and the spin wheel. Most tests note the holdings, add what the windows
 * promise and compare the two at the end, which reveals a missing payment as well as a double one.
 * Prizes not yet paid are kept in the store under a key of their own, so they can outlast a closed
 * window or a restart. Videos, waits and a movable wall clock supply the passing of time.
 */
#include <set>

#include "core/config.h"
#include "core/item_ids.h"
#include "core/store/preference_keys.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "services/ads/ad_controller.h"
#include "support/ui_test.h"
#include "ui/rewards/calendar_rules.h"
#include "ui/rewards/collect_item_ctrl.h"
#include "ui/rewards/collect_rewards_window_ctrl.h"
#include "ui/rewards/crate_collect_item_ctrl.h"
#include "ui/rewards/crate_open_window_ctrl.h"
#include "ui/rewards/daily_reward_item_ctrl.h"
#include "ui/rewards/daily_rewards_window_ctrl.h"
#include "ui/rewards/prize_art.h"
#include "ui/rewards/spin_wheel_controller.h"
#include "ui/rewards/spin_wheel_window_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

using namespace Data;
using namespace Data::ResourceIDs;

constexpr double ONE_DAY = 86400;

class RewardWindowsTest : public UiTest {
protected:
    /// All that a prize can add to.
    RewardTable Holdings() const {
        RewardTable held{
            {COINS, store->coinCount()}, {CASH, store->cashCount()}, {FUEL, store->fuelCount()}, {XP, store->xp()}};
        // Comparing whole tables also catches a payment made to an item that the prize did not
        // name.
        for (const int booster : BoosterPackItemIDs::ALL) held.Set(booster, store->GetBoosterCount(booster));
        return held;
    }

    bool IsAnythingOwed() const { return !store->GetDataString(Keys::PENDING_REWARDS).empty(); }

    // Outside a battle the last call opens a collection window that credits the prize when it
    // ends; during a battle the prize is credited at once.
    static void Earn(const RewardTable& rewards, const RewardTable& gifts = {}) {
        Battle().AddToEarnedRewards(rewards);
        Battle().AddToEarnedGifts(gifts);
        Battle().CheckAndUpdateEarnedRewards();
    }

    void WatchVideo(std::string_view button) {
        Click(button);
        // A failed assertion leaves just this helper, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(Shown("RewardedVideoCard"));
        ASSERT_TRUE(WaitUntil([] { return !Shown("RewardedVideoCard"); }));
        Step(2);
    }

    /// Waits until the opening's cards are revealed, and adds them to `tally`.
    void AwaitCards(RewardTable& tally) {
        // The collect button serves as the sign that the cards are revealed, so their items and
        // counts can be read.
        ASSERT_TRUE(WaitUntil([] { return Shown("CollectButton"); }, 5));
        const auto& cards = CrateOpenWindowCtrl::instance->crateCollectItemInstances;
        ASSERT_FALSE(cards.empty());
        for (const auto& card : cards) tally.Accumulate(card->itemId, card->count);
    }

    void OpenWheel(int coins, int wheelId = SpinWheelIDs::LUCKY_SPIN) {
        store->SetCoinCount(coins);
        // At the top rank no prize brings a rank-up, with its window and its own rewards.
        store->SetXp(10'000'000);
        Ui().ShowSpinWheelWindow(wheelId);
        Settle();
    }

    static SpinWheelController& Wheel() { return *SpinWheelWindowCtrl::instance->Controller; }

    /// The window that a tap on that control reaches.
    static std::string WindowOver(std::string_view control) {
        GameObject* hit = EventSystem::HitTest(Canvas::ToScreen(Shown(control)->WorldRect().Center()));
        while (hit && !hit->Get<ClosableWindowCtrl>()) hit = hit->Parent();
        return hit ? hit->name : "";
    }
};

TEST_F(RewardWindowsTest, ACollectionThrowsAnIconForEveryThreeUpToFiftyAndCreditsAtItsEnd) {
    // One coin still throws an icon, 147 coins throw 147 / 3 = 49, and beyond that the number
    // stops at 50, however large the amount. Nothing earned throws nothing.
    for (const auto& [amount, icons] : {std::pair{1, 1}, {147, 49}, {2'000'000'000, 50}, {0, 0}}) {
        store->SetCoinCount(0);
        Earn({{COINS, amount}});
        std::vector<Handle<CollectItemCtrl>> seen;
        while (CollectRewardsWindowCtrl::instance) {
            // The balance must not move while the window is there; it is credited as the window
            // goes.
            EXPECT_EQ(store->coinCount(), 0);
            for (CollectItemCtrl* icon : Root().GetAllInChildren<CollectItemCtrl>()) {
                // An icon lives through many steps and is counted the first time it is met.
                if (std::find(seen.begin(), seen.end(), icon) == seen.end()) seen.emplace_back(icon);
            }
            Step();
        }
        EXPECT_EQ(std::ssize(seen), icons) << amount;
        EXPECT_FALSE(Shown("CollectItem")) << "every icon has arrived by now";
        EXPECT_EQ(store->coinCount(), amount);
    }
}

TEST_F(RewardWindowsTest, CollectionsThatOverlapPayOnceEachAndInABattleAtOnce) {
    store->SetCoinCount(0);
    Earn({{COINS, 10}});
    // Kept because the shared instance has to stand for the second collection once the first is
    // stopped.
    const Handle<CollectRewardsWindowCtrl> first = CollectRewardsWindowCtrl::instance;
    Earn({{COINS, 20}});
    first->StopImmediate();
    // Stopping the same collection again must not pay its 10 coins a second time, nor touch the 20
    // of the other one.
    first->StopImmediate();
    EXPECT_EQ(store->coinCount(), 10);
    EXPECT_TRUE(CollectRewardsWindowCtrl::instance);
    Wait(4);
    EXPECT_EQ(store->coinCount(), 30);

    StartMission();
    Earn({{COINS, 5}});
    EXPECT_EQ(store->coinCount(), 35);
    EXPECT_FALSE(CollectRewardsWindowCtrl::instance);
}

TEST_F(RewardWindowsTest, EveryCrateCardNamesWhatItHolds) {
    for (const int crate : CrateIDs::ALL) {
        Battle().GrantCrates(crate, 1);
        Settle();
        Click("CrateButton");
        RewardTable cards;
        AwaitCards(cards);
        for (const auto& card : CrateOpenWindowCtrl::instance->crateCollectItemInstances) {
            EXPECT_FALSE(card->NameText->Text().empty()) << card->itemId;
            EXPECT_EQ(card->NameText->Text(), Prizes::NameOf(card->itemId));
        }
        Click("CollectButton");
        // The next crate is granted once this window has gone.
        ASSERT_TRUE(WaitUntil([] { return !IsOpen("CrateOpenWindow"); }, 10));
    }
}

TEST_F(RewardWindowsTest, EveryCardIsPaidThoughNoneIsCollectedAndAVideoCostsNoCrate) {
    RewardTable expected = Holdings();
    // Two crates make four openings here: either crate is followed by a video that opens another
    // without using one up. The collect button is not pressed, so the cards have to be paid
    // regardless.
    Battle().GrantCrates(CrateIDs::LEGENDARY, 2);
    Settle();
    Click("CrateButton");
    AwaitCards(expected);
    WatchVideo("VideoButton");
    AwaitCards(expected);
    Click("CrateButton");
    AwaitCards(expected);

    Wait(2);
    WatchVideo("VideoButton");
    ASSERT_TRUE(IsOpen("CrateOpenWindow"));
    AwaitCards(expected);
    // The window has to close by itself after the last opening, with nothing left pending.
    Wait(3.5);
    EXPECT_FALSE(Shown("CrateOpenWindow"));
    EXPECT_EQ(Holdings(), expected);
    EXPECT_FALSE(IsAnythingOwed());
}

TEST_F(RewardWindowsTest, ACrateOpensOverAPausedBattleAndEndsAfterASkippedVideo) {
    StartMission();
    // The crate's cards have to be revealed although the battle beneath stands still.
    Battle().Pause(true);
    RewardTable expected = Holdings();
    Battle().GrantCrates(CrateIDs::MILITARY, 1);
    Settle();
    Click("CrateButton");
    AwaitCards(expected);
    Click("CrateOpenWindow/VideoButton");
    // A skipped video earns no further opening, so the expected table is left as it is.
    Click("SkipButton");
    Click("CollectButton");
    EXPECT_EQ(Holdings(), expected);
    // The cards were credited by the click before; pressing again must add nothing.
    Click("CollectButton");
    Wait(3);
    EXPECT_FALSE(Shown("CrateOpenWindow"));
    EXPECT_EQ(Holdings(), expected);
}

TEST_F(RewardWindowsTest, TheDevelopersVideoOverACrateCanBeClosed) {
    __Config::env = ENVIRONMENT::DEVELOPMENT;
    RewardTable expected = Holdings();
    Battle().GrantCrates(CrateIDs::MILITARY, 1);
    Settle();
    Click("CrateButton");
    AwaitCards(expected);
    Click("CrateOpenWindow/VideoButton");
    Click("AdWindow/CloseButton");
    Wait(1);
    EXPECT_FALSE(Shown("AdWindow")) << "it would cover the crate for good";
    Click("CollectButton");
    Wait(3);
    EXPECT_FALSE(Shown("CrateOpenWindow"));
    EXPECT_EQ(Holdings(), expected);
}

TEST_F(RewardWindowsTest, TheDevelopersVideosPlayOneAtATime) {
    __Config::env = ENVIRONMENT::DEVELOPMENT;
    // The callbacks add 1 and 10, so the sum tells which of them ran: 10 or more means that the
    // second was paid.
    int paid = 0;
    AdController::instance->ShowRewardAd([&paid] { paid += 1; }, "first");
    Settle();
    AdController::instance->ShowRewardAd([&paid] { paid += 10; }, "second");
    Settle();
    Click("AdWindow/CloseButton");
    Wait(1);
    EXPECT_FALSE(Shown("AdWindow")) << "a second video stood under the first";
    EXPECT_LT(paid, 10) << "the refused video paid";
}

TEST_F(RewardWindowsTest, TheCrateFlagHoldsUntilTheLastCrateWindowIsGone) {
    Ui().ShowCrateOpenWindow(COINS, 1);
    EXPECT_FALSE(Shown("CrateOpenWindow")) << "no such crate";

    // The entry with a count of zero opens no window, so two windows follow, one after the other.
    // The flag has to hold across the change from the first to the second.
    Earn({}, {{CrateIDs::MILITARY, 1}, {CrateIDs::LEGENDARY, 0}, {CrateIDs::BOOSTER, 1}});
    Wait(3);
    for (int window = 0; window < 2; ++window) {
        EXPECT_TRUE(Windows().iscaret);
        Click("CrateButton");
        Wait(7);
    }
    EXPECT_FALSE(Windows().iscaret);
    EXPECT_FALSE(Shown("CollectRewardsWindow"));
    EXPECT_FALSE(IsAnythingOwed());
}

TEST_F(RewardWindowsTest, ADayIsPaidOnceAndItsLastEntryAndItsBonusGrowWithTheCycle) {
    // Cycle 2 multiplies the last entry by 2 + 1: the 100 coins become 300, while the 5 cash
    // before them stay.
    EXPECT_EQ(Calendar::Scaled({{CASH, 5}, {COINS, 100}}, 2), (RewardTable{{CASH, 5}, {COINS, 300}}));

    store->SetData(Keys::CALENDAR_CYCLE, 2);
    const auto [id, amount] = items->GetDailyRewardItem(items->GetSevenDaysRewards()[0])->rewards.PairAt(0);
    RewardTable expected = Holdings();
    expected.Accumulate(id, 3 * amount);
    // The first day's bonus is 40 coins, which the same factor raises to 120.
    expected.Accumulate(COINS, 3 * 40);
    Click("DailyRewardsButton");
    Click("ClaimButton");
    // Claiming the same day again, past the button, must not pay again.
    DailyRewardsWindowCtrl::instance->OnClickClaimButton();
    WatchVideo("ClaimButtonextra");
    Wait(5);
    EXPECT_EQ(Holdings(), expected);
}

// After a bonus, the window opens with the offer that goes by the cycle; the next day and its own bonus must still
// be there to take.
TEST_F(RewardWindowsTest, AfterABonusTheNextDayAndItsBonusCanStillBeTaken) {
    // A cycle without a bonus returns an empty value, which is read as 0 here.
    for (const auto& [cycle, coins] : {std::pair{0, 0}, {1, 100}, {5, 15}, {7, 200}, {8, 0}})
        EXPECT_EQ(Calendar::CycleBonusOf(cycle).value_or(0), coins) << cycle;

    Click("DailyRewardsButton");
    Click("ClaimButton");
    WatchVideo("ClaimButtonextra");
    Wait(5);
    EXPECT_TRUE(DailyRewardsWindowCtrl::extrrewrad);
    Click("HomeButton");

    // Moving the wall clock makes the next day due without waiting for it.
    wallClock += ONE_DAY;
    const auto* day = items->GetDailyRewardItem(items->GetSevenDaysRewards()[1]);
    // The sum below adds up rewards alone, so a day with gifts would make it wrong.
    ASSERT_TRUE(day->gifts.empty());
    RewardTable expected = Holdings();
    for (const auto& [id, amount] : day->rewards) expected.Accumulate(id, amount);
    expected.Accumulate(COINS, 70);
    Click("DailyRewardsButton");
    Click("ClaimButton");
    WatchVideo("ClaimButtonextra");
    Wait(5);
    EXPECT_EQ(Holdings(), expected);
    EXPECT_FALSE(Shown("ClaimButtonextra"));
}

TEST_F(RewardWindowsTest, ANewDayWithdrawsTheBonusThatWasNotTaken) {
    Click("DailyRewardsButton");
    Click("ClaimButton");
    Click("HomeButton");
    Click("DailyRewardsButton");
    // On the same day the offer survives closing and reopening the window; the new day below is
    // what removes it.
    EXPECT_TRUE(Shown("ClaimButtonextra"));
    Click("HomeButton");
    wallClock += ONE_DAY;
    Click("DailyRewardsButton");
    EXPECT_FALSE(Shown("ClaimButtonextra"));
}

TEST_F(RewardWindowsTest, ATimedRewardIsFirstReadyAfterTenSecondsAndThenCoolsDown) {
    constexpr int RATIONS = 197;
    RewardTable expected = Holdings();
    for (const auto& [id, amount] : items->GetDailyRewardItem(RATIONS)->rewards) expected.Accumulate(id, amount);
    Click("DailyRewardsButton");
    DailyRewardsWindowCtrl::instance->Object().Instantiate("Timed", DailyRewardItemCtrl::Build).SetData(RATIONS);
    // Nine seconds are too few, and with the next wait 10.5 have passed. After the claim even 15
    // seconds are not enough, so the cooldown is longer than the first wait.
    Wait(9);
    EXPECT_FALSE(Shown("Timed/ClaimButton"));
    Wait(1.5);
    Click("Timed/ClaimButton");
    Wait(15);
    EXPECT_FALSE(Shown("Timed/ClaimButton"));
    EXPECT_EQ(Holdings(), expected);
}

TEST_F(RewardWindowsTest, TheWheelPaysThePrizeThatStandsUnderThePointer) {
    OpenWheel(1'000'000);
    std::set<int> prizes;
    // Spins until the number of different prizes equals the number of slots, with 100 spins as the
    // limit. This relies on the slots holding different items.
    for (int spin = 0; spin < 100 && std::ssize(prizes) < SpinWheelController::SLOT_COUNT; ++spin) {
        RewardTable expected = Holdings();
        expected.Accumulate(COINS, -items->spinWheelCost);
        Click("SpinButton");
        // A second press while the wheel turns must neither charge the cost again nor start
        // another spin.
        SpinWheelWindowCtrl::instance->OnClickSpinButton();
        ASSERT_TRUE(WaitUntil([] { return !Wheel().IsTurning(); }, 12.5));
        // The pointer is taken to be at the top, so the winner is the chip that stands highest
        // once the wheel rests. Its position across must agree with the wheel's centre, which
        // shows that the wheel stops on a slot and not between two.
        const ResourceItemCtrl* topmost = std::ranges::max(
            Wheel().ResourceItems, {}, [](const ResourceItemCtrl* chip) { return chip->Object().WorldPosition().y; });
        EXPECT_NEAR(topmost->Object().WorldPosition().x, Wheel().Wheel->WorldPosition().x, 0.1);
        expected.Accumulate(topmost->data.itemId, topmost->data.count);
        prizes.insert(topmost->data.itemId);
        // Ends the collection at once, so the holdings can be compared before the next spin.
        CollectRewardsWindowCtrl::instance->StopImmediate();
        Click("SpinWheelPrizeWindow/OKButton");
        ASSERT_EQ(Holdings(), expected);
    }
    EXPECT_EQ(std::ssize(prizes), SpinWheelController::SLOT_COUNT);
}

TEST_F(RewardWindowsTest, TheWheelNamesItsPrizeAboveThePromotionThatFollows) {
    OpenWheel(1000);
    Click("SpinButton");
    // The winning slot is already settled while the wheel still turns, so the prize can be noted
    // before the windows appear.
    const ResourceItemOptions prize = Wheel().ResourceItems[Wheel().WinningSlot()]->data;
    // As a prize of experience that reaches the next rank leaves it.
    Battle().rankChanged = true;
    ASSERT_TRUE(WaitUntil([] { return IsOpen("SpinWheelPrizeWindow"); }, 12.5));
    EXPECT_EQ(TextOf("SpinWheelPrizeWindow/NameText"), Prizes::NameOf(prize.itemId));
    EXPECT_EQ(TextOf("SpinWheelPrizeWindow/PrizeItem/CountText"), std::to_string(prize.count));

    ASSERT_TRUE(WaitUntil([] { return IsOpen("NewRankWindow"); }, 5));
    // Both windows are open, and a tap aimed at the rank's button has to reach the prize window
    // lying over it. Once that is closed, the same spot belongs to the rank window.
    EXPECT_EQ(WindowOver("NewRankWindow/OKButton"), "SpinWheelPrizeWindow");
    Click("SpinWheelPrizeWindow/OKButton");
    EXPECT_FALSE(IsOpen("SpinWheelPrizeWindow"));
    EXPECT_EQ(WindowOver("NewRankWindow/OKButton"), "NewRankWindow");
}

TEST_F(RewardWindowsTest, ASpinThatIsCutShortPaysItsPrizeOnceAndNotBefore) {
    for (const bool quits : {false, true}) {
        OpenWheel(1000);
        Click("SpinButton");
        // Taken after the click, so the cost of the spin has already been deducted.
        RewardTable expected = Holdings();
        Battle().CheckAndUpdateEarnedRewards();
        EXPECT_FALSE(CollectRewardsWindowCtrl::instance) << "another collection must not give the prize away";
        const ResourceItemOptions prize = Wheel().ResourceItems[Wheel().WinningSlot()]->data;
        expected.Accumulate(prize.itemId, prize.count);
        // What the chrome's back button does for the wheel.
        quits ? RestartGame() : SpinWheelWindowCtrl::instance->OnClickBackButton();
        // Long enough for a whole spin and its collection, so a second payment would show as well.
        // After a restart the prize has to come from what was saved.
        Wait(15);
        EXPECT_EQ(Holdings(), expected);
        EXPECT_FALSE(IsAnythingOwed());
        EXPECT_FALSE(IsOpen("SpinWheelPrizeWindow")) << "a wheel that was left tells no prize";
    }
}

TEST_F(RewardWindowsTest, TheWheelStandsWithoutCoinsOrPrizesAndItsKeysAreForDevelopment) {
    // This wheel has no prizes, so pressing spin must not cost anything.
    OpenWheel(1000, 1);
    SpinWheelWindowCtrl::instance->OnClickSpinButton();
    EXPECT_EQ(store->coinCount(), 1000);

    Click("LuckySpinButton");
    store->SetCoinCount(items->spinWheelCost - 1);
    Click("SpinButton");
    EXPECT_TRUE(IsOpen("MessageWindow"));
    // Production goes first, since a wheel set turning by the key in development would spoil the
    // check. The spin started by the key is free, as the unchanged balance below shows.
    for (const ENVIRONMENT env : {ENVIRONMENT::PRODUCTION, ENVIRONMENT::DEVELOPMENT}) {
        __Config::env = env;
        Input::instance->Post({.type = InputEvent::Type::KEY, .key = Key::SPACE});
        Step(2);
        EXPECT_EQ(Wheel().IsTurning(), env == ENVIRONMENT::DEVELOPMENT);
    }
    EXPECT_EQ(store->coinCount(), items->spinWheelCost - 1);
}

}  // namespace
}  // namespace tarnholt
