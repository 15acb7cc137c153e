/*
 * Checks how a decided battle turns into stored wins, defeat counts and rewards, and that rewards
 * still owed outlast a restart of the game. The tests act through Battle() and read the result
 * from the store, the earned rewards and the fake windows. Rewards travel from Victory to the
 * collect window, and Collect then credits them; a restart before that opens the collect window
 * again with what is still owed.
 */
#include "battle/fake_windows.h"

namespace tarnholt {
namespace {

using namespace Data::ResourceIDs;
using Data::CrateIDs::MILITARY;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto FIRST_LOCATION = Data::LocationType::LOCATION_1;

class OutcomeTest : public WindowedBattleTest {
protected:
    /// What the collect window does when its icons have flown.
    void Collect() {
        Battle().CreditRewards(windows.collecting.rewards);
        Battle().CheckAndUpdateEarnedRewards();
    }
};

TEST_F(OutcomeTest, TheFirstDecisionStandsAndOnlyTheNextMissionCountsDefeats) {
    // Four wins make mission 5 the next one. The defeat in mission 4 is therefore not counted, and
    // the two in mission 5 give the 2 expected below.
    store->SetWins(FIRST_LOCATION, 4);
    windows.TakeShown();
    for (const int mission : {4, 5, 5}) {
        StartMission(mission);
        Battle().Defeated();
        // Comes too late on purpose: the battle is already lost, so no victory may be shown or
        // stored.
        Battle().Victory();
    }
    EXPECT_THAT(windows.TakeShown(), ElementsAre("defeat", "defeat", "defeat"));
    EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), 2);

    StartMission(3);
    Battle().Victory();
    Battle().Defeated();
    EXPECT_TRUE(Battle().warPassed);
    EXPECT_EQ(store->GetWins(FIRST_LOCATION), 4);
    EXPECT_EQ(store->GetCurrentCampaignDefeatCount(), 0);
    EXPECT_EQ(Battle().earnedRewards(), items->GetMissionItem(3)->subRewards);
}

TEST_F(OutcomeTest, ABossPaysNoMissionsGiftsAndStopsAtItsTopLevel) {
    // Gives the boss's mission a gift of one crate 291, so that the empty gifts below show that a
    // boss fight passes it over.
    definitions.Put("MISSIONS", 2554, "CAMPAIGN_554", R"({"C": {"g": [{"291": 1}]}})");
    RestartGame();
    store->SetBossLevel(554, 5);
    StartBossFight();
    EXPECT_EQ(Battle().currentCouragePoints(), 50);
    Battle().Victory();
    EXPECT_THAT(Battle().earnedGifts(), IsEmpty());
    EXPECT_GT(Battle().earnedRewards().Get(COINS), 100);
    EXPECT_EQ(store->GetBossLevel(554), 5);
}

TEST_F(OutcomeTest, ARetryStartsAfreshAndWithoutExtraPlay) {
    Battle().isextraplay = true;
    StartMission();
    EXPECT_TRUE(Battle().isextraplay);
    Wait(5);
    // Makes an expense and a death, so that the retry has both counters to clear.
    Battle().DropUnit(Data::SceneItemIDs::SOLDIER)->Kill();
    Battle().RestartMission();
    EXPECT_TRUE(Battle().IsWarRunning()) << "clearing the old truck away is no defeat";
    EXPECT_EQ(Battle().currentCouragePoints(), 15);
    EXPECT_EQ(Battle().totalExpense + Battle().deathCount, 0);
    EXPECT_FALSE(Battle().isextraplay);
}

TEST_F(OutcomeTest, RewardsAreCollectedAtTheUnloadAndThenTheRankIsShown) {
    store->SetXp(99);
    StartMission(2);
    Battle().Victory();
    // Mission 2 pays 180 coins itself, so the collect window must show 180 + 20 = 200.
    Battle().AddToEarnedRewards({{COINS, 20}});
    windows.TakeShown();
    Battle().UnloadMission();
    EXPECT_EQ(windows.collecting.rewards, (RewardTable{{COINS, 200}, {XP, 18}}));
    EXPECT_EQ(windows.collecting.gifts, (RewardTable{{MILITARY, 1}}));
    Collect();
    // The second call must pay nothing more: the store goes from 500 to 700 coins, not to 900.
    Collect();
    EXPECT_EQ(store->coinCount(), 700);
    EXPECT_THAT(windows.shown, ElementsAre("collect", "rank 2"));
}

TEST_F(OutcomeTest, RewardsSurviveAQuitAtEveryStepAndArePaidOnce) {
    StartMission(2);
    Battle().Victory();
    RestartGame();  // at the result window
    EXPECT_THAT(windows.shown, ElementsAre("main menu", "collect"));
    RestartGame();  // while the icons fly
    Collect();
    EXPECT_EQ(store->coinCount(), 680);

    RestartGame();  // before the crate is opened
    EXPECT_THAT(windows.collecting.rewards, IsEmpty());
    EXPECT_EQ(windows.collecting.gifts, (RewardTable{{MILITARY, 1}}));
    RewardTable cards = Battle().OpenCrate(MILITARY);
    EXPECT_THAT(Battle().OpenCrate(MILITARY), IsEmpty());
    const int coins = cards.Get(COINS);
    // Takes the coin card off the table. It is also removed from the expected cards, because the
    // restart may bring back just those not yet credited.
    Battle().CreditCrateCard(COINS, coins);
    cards.Remove(COINS);

    RestartGame();  // with the other cards still on the table
    EXPECT_EQ(windows.collecting.rewards, cards);
    EXPECT_THAT(windows.collecting.gifts, IsEmpty());
    Collect();
    RestartGame();
    EXPECT_THAT(windows.shown, ElementsAre("main menu"));
    EXPECT_EQ(store->coinCount(), 680 + coins);
}

TEST_F(OutcomeTest, ABoughtCrateSurvivesAQuitAndADamagedRecordIsIgnored) {
    Battle().GrantCrates(MILITARY, 2);
    EXPECT_EQ(windows.shown.back(), "2 of crate 291");
    RestartGame();
    EXPECT_EQ(windows.collecting.gifts, (RewardTable{{MILITARY, 2}}));

    // The records are cut-off JSON, an array in place of an object, and an object whose entries
    // are too short, of the wrong type or negative. None of them may open a collect window.
    for (const char* damaged : {"{", "[1]", R"({"rewards": [[148], "x", [148, -5]], "crates": 3})"}) {
        store->SetData("pending_rewards", damaged);
        RestartGame();
        EXPECT_THAT(windows.shown, ElementsAre("main menu")) << damaged;
    }
}

}  // namespace
}  // namespace tarnholt
