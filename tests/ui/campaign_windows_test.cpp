/*
 * Drives the campaign map, the battle result and the rank window through clicks and checks what
 * they show against the battle, the store and the item definitions. The fixture closes the main
 * menu first, so a test can open the map or load a mission straight away. Wins written to the
 * store decide which mission the map selects, and ending a loaded battle brings up its result
 * window. The windows are reached through shared instance pointers, so a test must open a window
 * before it reads one, and the looping tests leave it before their next case.
 */
#include <map>
#include <set>

#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"
#include "ui/campaign/campaign_item_ctrl.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/campaign/new_rank_window_ctrl.h"
#include "ui/campaign/result_window_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

using Data::LocationType;
using Data::MissionType;
using Data::ResourceIDs::COINS;

constexpr int FIRST_BOSS = 554;
// Seconds that tests let pass after loading a mission before they win or lose it.
constexpr double LOADING_TIME = 2.3;
constexpr double VIDEO_TIME = 3.3;

class CampaignWindowsTest : public UiTest {
protected:
    // The base set-up has to run first, since the lines after it already use the store and expect
    // the main menu to be open.
    void SetUp() override {
        UiTest::SetUp();
        using namespace Data::TutorialIDs;
        for (const int lesson : {INTRO, DRAG_AND_DROP, SWIPE, BOOSTER, UPGRADES}) Store().MarkTutorialAsPlayed(lesson);
        Windows().FindOpenWindow("MainMenuWindow")->Close();
    }

    static LocalStore& Store() { return *LocalStore::instance; }
    static MissionsWindowCtrl& Map() { return *MissionsWindowCtrl::instance; }

    // Rewards and gifts are merged into one table because the panel shows both as chips of the
    // same kind. Counts of chips with the same item add up, so a split item still matches, while a
    // missing or surplus chip breaks the equality. The result window has to be showing, as the
    // panel is dereferenced without a check.
    static void ExpectResultAsEarned() {
        RewardTable earned = Battle().earnedRewards(), shown;
        for (const auto& [itemId, count] : Battle().earnedGifts()) earned.Accumulate(itemId, count);
        for (const auto* chip : Shown("ResultWindow/RewardsPanel")->GetAllInChildren<ResourceItemCtrl>()) {
            shown.Accumulate(chip->data.itemId, chip->data.count);
        }
        EXPECT_EQ(shown, earned);
    }

    // The wins are stored before the window opens, because they decide its selection: 20 wins
    // leave mission 21 selected.
    void OpenMap(int wins) {
        Store().SetWins(LocationType::LOCATION_1, wins);
        Ui().ShowMissionsWindow();
        Settle();
    }

    // Stores one win fewer than the mission's number, so the mission being won is the next one
    // due; for mission 1 that means no wins. The battle gets its loading time before the victory
    // is declared.
    void WinMission(int mission) {
        Store().SetWins(LocationType::LOCATION_1, mission - 1);
        Battle().LoadCampaign(mission);
        Wait(LOADING_TIME);
        Battle().Victory();
        Settle();
    }
};

TEST_F(CampaignWindowsTest, TheMapSelectsTheNextMissionOfTheSelectedLocation) {
    // Mission numbers run on from one location to the next: 448 without a win begins at 71.
    // Normally the selection is one past the wins, as 25 gives 26, but a finished location stays
    // on its last mission, as 70 gives 70 and 320 gives 320.
    const struct {
        int locationId;
        int wins;
        int selected;
    } cases[] = {{445, 0, 1}, {445, 25, 26}, {445, 70, 70}, {448, 0, 71}, {446, 155, 156}, {627, 320, 320}};
    for (const auto& [locationId, wins, selected] : cases) {
        Store().UnlockLocation(locationId, true);
        Store().SetSelectedLocation(locationId);
        Store().SetWins(Items::instance->GetLocationItem(locationId)->locationType, wins);
        Ui().ShowMissionsWindow();
        Settle();
        EXPECT_EQ(Map().selectedItem->mission, selected);
        EXPECT_LT(std::abs(Map().selectedItem->Object().WorldRect().Center().x), 380) << selected << " is out of view";
        // The mission after the selected one must be refused, for example 27 after 26. After 70
        // the probe passes over 71, which the case of location 448 shows being selected without a
        // single win, and tries 72.
        EXPECT_FALSE(Map().SelectMission(selected + 1 + (selected == 70)));
        Map().Close();
    }
}

TEST_F(CampaignWindowsTest, AMissionStartedAfterVisitingTheBossesIsACampaignBattle) {
    OpenMap(20);
    // The visit to the bosses comes before the return to a location, so a mission type left over
    // from that tab would show up in the battle that starts.
    Click("BossesTab");
    Click("MissionsWindow/LocationsButton");
    Click("LocationItem_445");
    Click("PlayButton");
    EXPECT_EQ(Battle().currentMissionType, MissionType::CAMPAIGN);
    EXPECT_EQ(TextOf("MissionLoadingWindow/MissionText"), "21");
}

TEST_F(CampaignWindowsTest, TheLobbyStartsItsOwnMissionOverAMapThatWasOpenedAnew) {
    OpenMap(20);
    // The lobby's mission 8 differs from the 21 that the map has selected, so the check tells
    // which of the two was started.
    Ui().ShowCampaignLobbyWindow(8, LocationType::LOCATION_1);
    Settle();
    Click("CampaignLobbyWindow/PlayButton");
    EXPECT_EQ(Battle().currentMission, 8);
    EXPECT_FALSE(IsOpen("CampaignLobbyWindow"));
}

TEST_F(CampaignWindowsTest, NothingStartsWithoutFuel) {
    OpenMap(20);
    // One unit below the price is the closest amount that must still be refused.
    Store().SetFuelCount(Items::instance->missionCost - 1);
    Click("PlayButton");
    EXPECT_FALSE(Battle().warStarted);
    EXPECT_TRUE(IsOpen("MissionsWindow"));
}

TEST_F(CampaignWindowsTest, AVideoMakesOneBattleEasier) {
    OpenMap(20);
    Wait(VIDEO_TIME);
    Click("VideoButton");
    // Covers the video and then the loading of the battle that follows it.
    Wait(VIDEO_TIME + LOADING_TIME);
    EXPECT_TRUE(Battle().isextraplay);
    Ui().ShowPauseWindow();
    Settle();
    // The retry is made from a paused battle, so the new one has to drop both the pause and the
    // advantage the video gave.
    Click("PauseWindow/RetryButton");
    EXPECT_TRUE(IsOpen("MissionLoadingWindow"));
    EXPECT_FALSE(Battle().isextraplay);
    EXPECT_FALSE(Battle().isPaused);
}

TEST_F(CampaignWindowsTest, MuteSilencesBothWhileEitherIsOn) {
    SoundController& sound = *SoundController::instance;
    // A mixed state: with one of the two on, the first click silences both. The second click finds
    // both off and turns both on, so the music does not return to the off state it started in.
    sound.SoundEffectsOn(true);
    sound.MusicOn(false);
    Ui().ShowPauseWindow();
    Settle();
    Click("MuteButton");
    EXPECT_FALSE(sound.isSoundEffectsOn || sound.isMusicOn);
    Click("MuteButton");
    EXPECT_TRUE(sound.isSoundEffectsOn && sound.isMusicOn);
}

TEST_F(CampaignWindowsTest, TheFirstMissionLeadsStraightIntoTheSecond) {
    WinMission(1);
    EXPECT_FALSE(Shown("GetButton"));
    // After mission 1 the button goes directly to the loading of mission 2, with no stop at the
    // map.
    Click("OKButton");
    EXPECT_EQ(TextOf("MissionLoadingWindow/MissionText"), "2");
    EXPECT_FALSE(IsOpen("MissionsWindow"));
}

TEST_F(CampaignWindowsTest, TheVideoBonusIsShownAndEarnedOnce) {
    WinMission(12);
    const int coins = Battle().earnedRewards().Get(COINS);
    const int bonus = ResultWindowCtrl::instance->GetRewardByAdResourceItem->data.count;
    // With a bonus of zero the sums below would hold even if the video paid nothing.
    ASSERT_GT(bonus, 0);
    Click("GetButton");
    Wait(VIDEO_TIME);
    EXPECT_EQ(Battle().earnedRewards().Get(COINS), coins + bonus);
    // The battle's table and the chip on display are separate values, so both are compared with
    // the same sum.
    EXPECT_EQ(ResultWindowCtrl::instance->RewardsPanel->FindChip(COINS)->data.count, coins + bonus);
    EXPECT_FALSE(Shown("GetButton"));
}

TEST_F(CampaignWindowsTest, AResultShowsExactlyWhatWasEarned) {
    WinMission(70);
    // Without a gift in the result, the comparison would say nothing about how gifts are shown.
    ASSERT_FALSE(Battle().earnedGifts().empty());
    ExpectResultAsEarned();
}

TEST_F(CampaignWindowsTest, ADefeatAdvisesOnlyWhatTheTroopsWindowOffers) {
    const std::string rally = "The line is lost, but not the war. Gather your men in a trench and attack together!";
    const struct {
        int rank;
        int coins;
        bool allHired;
        std::string hint;
    } cases[] = {
        // The units that wait to be hired have upgrades too, but only a hired unit can take one.
        {2, 0, false, rally},
        {1, 10'000, false, "New troops can be hired. Strengthen your army and try again!"},
        {2, 10'000, true, "Your troops can be upgraded. Make them stronger and try again!"},
        {2, 10'000, false, "New troops can be hired and yours upgraded. Strengthen your army and try again!"},
        {2, 0, true, rally},
    };
    for (const auto& [rank, coins, allHired, hint] : cases) {
        // The experience is set to exactly what the rank requires, and the cash below to zero, so
        // that rank, coins and hiring make the difference between the cases.
        Store().SetXp(Items::instance->GetPlayerLevelItem(rank)->requiredXP);
        Store().SetCoinCount(coins);
        Store().SetCashCount(0);
        // The flag is passed for each unit in both directions: the fourth case expects units to
        // hire again after the third has hired them all.
        for (const int unit : Items::instance->GetRecruitableUnits()) Store().HireTroop(unit, allHired);
        Battle().LoadCampaign(5);
        Wait(LOADING_TIME);
        Battle().Defeated();
        Settle();
        const bool isAdvised = Shown("ResultWindow/HintPanel") != nullptr;
        EXPECT_EQ(isAdvised ? TextOf("ResultWindow/HintText") : TextOf("ResultWindow/RallyText"), hint) << rank;
        // Exactly one of the two texts may be visible; the line above reads whichever it is.
        EXPECT_NE(isAdvised, Shown("ResultWindow/RallyText") != nullptr);
        ResultWindowCtrl::instance->OnClickUpgradeButton();
        Settle();
    }
}

TEST_F(CampaignWindowsTest, ABossResultNamesTheBossAndShowsItsPrize) {
    Battle().LoadBoss(FIRST_BOSS);
    Wait(LOADING_TIME);
    Battle().Victory();
    EXPECT_EQ(TextOf("ResultWindow/MissionText"), Items::instance->GetBossItem(FIRST_BOSS)->name);
    ExpectResultAsEarned();
}

TEST_F(CampaignWindowsTest, ANewRankHoldsTheMapUntilItIsDismissed) {
    OpenMap(20);
    Click("TeamButton");
    // The sniper's own unlock rank is used so that the window has a unit to present.
    Ui().ShowNewRankWindow(Items::instance->GetSceneItemById(Data::SceneItemIDs::SNIPER)->unlockRank);
    Settle();
    EXPECT_FALSE(Map().PlayButton->interactable);
    EXPECT_TRUE(Shown("UnlockedUnitItem"));
    EXPECT_TRUE(Store().GetDataBool(Keys::NEW_UNIT_UNLOCKED));
    Click("OKButton");
    // Dismissing the window releases the map's button and also closes the map, which leaves the
    // main menu as the open window.
    EXPECT_TRUE(Map().PlayButton->interactable);
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    EXPECT_FALSE(IsOpen("MissionsWindow") || IsOpen("CampaignLobbyWindow"));
}

TEST_F(CampaignWindowsTest, TheRankThatUnlocksMostShowsEveryCardWholeInsideTheWindow) {
    // Counts the troops by the rank that unlocks them; catalog members without a scene item are
    // left out.
    std::map<int, int> unlockedAt;
    for (const int id : Items::instance->GetCatalogMembers(Data::CatalogIDs::TROOPS)) {
        if (const auto* unit = Items::instance->GetSceneItemById(id)) ++unlockedAt[unit->unlockRank];
    }
    const auto most = std::ranges::max_element(unlockedAt, {}, &std::pair<const int, int>::second);
    // The busiest rank has to exceed the limit across, or the test would not exercise that layout.
    ASSERT_GT(most->second, NewRankWindowCtrl::MOST_ACROSS);

    for (const int rank : {most->first, 7}) {
        Ui().ShowNewRankWindow(rank);
        Settle();
        const NewRankWindowCtrl& window = *NewRankWindowCtrl::instance;
        const Rect screen = window.Object().WorldRect();
        const Rect frame = window.Frame->WorldRect();
        // A rectangle that equals its intersection with another lies wholly inside it. The same
        // test is applied to the cards below.
        EXPECT_EQ(frame.Intersection(screen), frame) << rank;
        const Rect sheet = window.UnlockedUnits->WorldRect();
        std::vector<Rect> cards;
        for (const auto& card : window.UnlockedUnitsPanel->Children()) cards.push_back(card->WorldRect());
        // Looking up a rank that unlocks nothing yields zero, so the window would then be expected
        // to hold no card.
        EXPECT_EQ(cards.size(), static_cast<size_t>(unlockedAt[rank])) << rank;
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i].Intersection(sheet), cards[i]) << rank << " card " << i;
            // Comparing a card with those before it covers each pair once.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(cards[i].Overlaps(cards[j])) << rank << " cards " << i << j;
        }
        Click("OKButton");
    }
}

TEST_F(CampaignWindowsTest, EveryRankHasABadgeOfItsOwn) {
    const int highest = static_cast<int>(Items::instance->GetAllPlayerLevelItems().size());
    // Insignia times ranks per insignia is the number of distinct badges, which has to reach the
    // highest rank for the loop to succeed.
    ASSERT_LE(highest, NewRankWindowCtrl::RANKS_PER_INSIGNIA * NewRankWindowCtrl::INSIGNIA_COUNT);
    std::set<std::pair<int, int>> seen;
    for (int rank = 1; rank <= highest; ++rank) {
        const auto badge = NewRankWindowCtrl::BadgeOf(rank);
        // Inserting a pair that is already in the set reports false, which exposes two ranks with
        // the same badge.
        EXPECT_TRUE(seen.insert({badge.insignia, badge.pips}).second) << rank;
    }

    Ui().ShowNewRankWindow(7);
    Settle();
    EXPECT_EQ(Shown("NewRankWindow/Insignia")->Get<Image>()->sprite->Name(), "campaign/insignia_2");
    EXPECT_EQ(std::ranges::count_if(NewRankWindowCtrl::instance->Pips, &GameObject::IsActiveSelf), 3);
}

}  // namespace
}  // namespace tarnholt
