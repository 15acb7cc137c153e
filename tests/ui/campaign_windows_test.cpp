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
constexpr double LOADING_TIME = 2.3;
constexpr double VIDEO_TIME = 3.3;

class CampaignWindowsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        using namespace Data::TutorialIDs;
        for (const int lesson : {INTRO, DRAG_AND_DROP, SWIPE, BOOSTER, UPGRADES}) Store().MarkTutorialAsPlayed(lesson);
        Windows().FindOpenWindow("MainMenuWindow")->Close();
    }

    static LocalStore& Store() { return *LocalStore::instance; }
    static MissionsWindowCtrl& Map() { return *MissionsWindowCtrl::instance; }

    static void ExpectResultAsEarned() {
        RewardTable earned = Battle().earnedRewards(), shown;
        for (const auto& [itemId, count] : Battle().earnedGifts()) earned.Accumulate(itemId, count);
        for (const auto* chip : Shown("ResultWindow/RewardsPanel")->GetAllInChildren<ResourceItemCtrl>()) {
            shown.Accumulate(chip->data.itemId, chip->data.count);
        }
        EXPECT_EQ(shown, earned);
    }

    void OpenMap(int wins) {
        Store().SetWins(LocationType::LOCATION_1, wins);
        Ui().ShowMissionsWindow();
        Settle();
    }

    void WinMission(int mission) {
        Store().SetWins(LocationType::LOCATION_1, mission - 1);
        Battle().LoadCampaign(mission);
        Wait(LOADING_TIME);
        Battle().Victory();
        Settle();
    }
};

TEST_F(CampaignWindowsTest, TheMapSelectsTheNextMissionOfTheSelectedLocation) {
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
        EXPECT_FALSE(Map().SelectMission(selected + 1 + (selected == 70)));
        Map().Close();
    }
}

TEST_F(CampaignWindowsTest, AMissionStartedAfterVisitingTheBossesIsACampaignBattle) {
    OpenMap(20);
    Click("BossesTab");
    Click("MissionsWindow/LocationsButton");
    Click("LocationItem_445");
    Click("PlayButton");
    EXPECT_EQ(Battle().currentMissionType, MissionType::CAMPAIGN);
    EXPECT_EQ(TextOf("MissionLoadingWindow/MissionText"), "21");
}

TEST_F(CampaignWindowsTest, TheLobbyStartsItsOwnMissionOverAMapThatWasOpenedAnew) {
    OpenMap(20);
    Ui().ShowCampaignLobbyWindow(8, LocationType::LOCATION_1);
    Settle();
    Click("CampaignLobbyWindow/PlayButton");
    EXPECT_EQ(Battle().currentMission, 8);
    EXPECT_FALSE(IsOpen("CampaignLobbyWindow"));
}

TEST_F(CampaignWindowsTest, NothingStartsWithoutFuel) {
    OpenMap(20);
    Store().SetFuelCount(Items::instance->missionCost - 1);
    Click("PlayButton");
    EXPECT_FALSE(Battle().warStarted);
    EXPECT_TRUE(IsOpen("MissionsWindow"));
}

TEST_F(CampaignWindowsTest, AVideoMakesOneBattleEasier) {
    OpenMap(20);
    Wait(VIDEO_TIME);
    Click("VideoButton");
    Wait(VIDEO_TIME + LOADING_TIME);
    EXPECT_TRUE(Battle().isextraplay);
    Ui().ShowPauseWindow();
    Settle();
    Click("PauseWindow/RetryButton");
    EXPECT_TRUE(IsOpen("MissionLoadingWindow"));
    EXPECT_FALSE(Battle().isextraplay);
    EXPECT_FALSE(Battle().isPaused);
}

TEST_F(CampaignWindowsTest, MuteSilencesBothWhileEitherIsOn) {
    SoundController& sound = *SoundController::instance;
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
    Click("OKButton");
    EXPECT_EQ(TextOf("MissionLoadingWindow/MissionText"), "2");
    EXPECT_FALSE(IsOpen("MissionsWindow"));
}

TEST_F(CampaignWindowsTest, TheVideoBonusIsShownAndEarnedOnce) {
    WinMission(12);
    const int coins = Battle().earnedRewards().Get(COINS);
    const int bonus = ResultWindowCtrl::instance->GetRewardByAdResourceItem->data.count;
    ASSERT_GT(bonus, 0);
    Click("GetButton");
    Wait(VIDEO_TIME);
    EXPECT_EQ(Battle().earnedRewards().Get(COINS), coins + bonus);
    EXPECT_EQ(ResultWindowCtrl::instance->RewardsPanel->FindChip(COINS)->data.count, coins + bonus);
    EXPECT_FALSE(Shown("GetButton"));
}

TEST_F(CampaignWindowsTest, AResultShowsExactlyWhatWasEarned) {
    WinMission(70);
    ASSERT_FALSE(Battle().earnedGifts().empty());
    ExpectResultAsEarned();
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
    Ui().ShowNewRankWindow(Items::instance->GetSceneItemById(Data::SceneItemIDs::SNIPER)->unlockRank);
    Settle();
    EXPECT_FALSE(Map().PlayButton->interactable);
    EXPECT_TRUE(Shown("UnlockedUnitItem"));
    EXPECT_TRUE(Store().GetDataBool(Keys::NEW_UNIT_UNLOCKED));
    Click("OKButton");
    EXPECT_TRUE(Map().PlayButton->interactable);
    EXPECT_TRUE(IsOpen("MainMenuWindow"));
    EXPECT_FALSE(IsOpen("MissionsWindow") || IsOpen("CampaignLobbyWindow"));
}

TEST_F(CampaignWindowsTest, EveryRankHasABadgeOfItsOwn) {
    const int highest = static_cast<int>(Items::instance->GetAllPlayerLevelItems().size());
    ASSERT_LE(highest, NewRankWindowCtrl::RANKS_PER_INSIGNIA * NewRankWindowCtrl::INSIGNIA_COUNT);
    std::set<std::pair<int, int>> seen;
    for (int rank = 1; rank <= highest; ++rank) {
        const auto badge = NewRankWindowCtrl::BadgeOf(rank);
        EXPECT_TRUE(seen.insert({badge.insignia, badge.pips}).second) << rank;
    }

    Ui().ShowNewRankWindow(7);
    Settle();
    EXPECT_EQ(Shown("NewRankWindow/Insignia")->Get<Image>()->sprite->Name(), "campaign/insignia_2");
    EXPECT_EQ(std::ranges::count_if(NewRankWindowCtrl::instance->Pips, &GameObject::IsActiveSelf), 3);
}

}  // namespace
}  // namespace tarnholt
