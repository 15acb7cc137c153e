/*
 * Checks the player's saved progress: first start, restart, damaged values, limits, deck, events,
 * reset and the snapshot that moves to another device. MakeProgress() sets values that differ from
 * a new player's, and ExpectProgress() reads them back after the save has been reloaded or rebuilt
 * from a snapshot; the two must be changed together. Save() reaches the stored preferences beneath
 * the store, to see what was really written or to remove keys. LoadCore() makes the core read the
 * save again.
 */
#include <gmock/gmock.h>

#include "support/core_test.h"

namespace tarnholt {
namespace {

using namespace Data;
using testing::ElementsAre;

class LocalStoreTest : public CoreTest {
protected:
    void MakeProgress() {
        store->SetNickname("Ilse");
        store->SetXp(350);
        // One more than 2 to the power of 24, the first whole number that a float cannot hold:
        // passing through a float would lose a coin.
        store->SetCoinCount(16777217);
        // Zero differs from a new player's 10, so a stored zero that is taken for a missing value
        // would show up.
        store->SetCashCount(0);
        store->SetFuelCount(3);
        store->StartFuelProduction(60);
        store->SetWins(LocationType::LOCATION_2, 60);
        store->HireTroop(59, true);
        // Leaves 56 and the newly hired 59 in the deck, as ExpectProgress() wants it.
        store->RemoveFromDeck(195);
        store->SetItemLevel(56, 4);
        store->SelectTruck(730);
        store->SetItemLevel(730, 2);
        store->SetBossLevel(554, 3);
        store->SetBoosterCount(106, 7);
        store->SetBoosterLevel(107, 2);
        store->SetDailyRewardCollected(1501);
        store->SetRewardCollected(197, WALL_START - 5);
        store->SetTutorialTooltipPlayed("truck_button");
        store->SetData("youtube_subscribed", true);
    }

    void ExpectProgress() {
        EXPECT_EQ(store->nickname(), "Ilse");
        // The rank is not set anywhere: it follows from the 350 XP.
        EXPECT_EQ(std::tuple(store->xp(), store->currentRank()), std::tuple(350, 3));
        EXPECT_EQ(std::tuple(store->coinCount(), store->cashCount(), store->fuelCount()), std::tuple(16777217, 0, 3));
        // Still 60, because the tests' clock stands still unless a test moves it.
        EXPECT_EQ(store->GetFuelProductionTime(), 60);
        EXPECT_EQ(store->GetWins(LocationType::LOCATION_2), 60);
        EXPECT_THAT(store->GetDeck(), ElementsAre(56, 59));
        EXPECT_TRUE(store->IsTroopHired(59) && !store->IsTroopHired(57));
        EXPECT_EQ(std::tuple(store->GetItemLevel(56), store->GetBossLevel(554)), std::tuple(4, 3));
        EXPECT_EQ(std::tuple(store->GetSelectedTruck(), store->GetItemLevel(730)), std::tuple(730, 2));
        // Booster 108 was not touched and still has the one that a new player is given.
        EXPECT_EQ(std::tuple(store->GetBoosterCount(106), store->GetBoosterCount(108)), std::tuple(7, 1));
        EXPECT_EQ(store->GetBoosterLevel(107), 2);
        EXPECT_THAT(store->GetCollectedDailyRewards(), ElementsAre(1501));
        EXPECT_EQ(store->GetLastCollectedTimeOfReward(197), WALL_START - 5);
        EXPECT_TRUE(store->IsTutorialTooltipPlayed("truck_button") && !store->IsTutorialTooltipPlayed("rate_button"));
        EXPECT_TRUE(store->GetDataBool("youtube_subscribed"));
    }

    static Preferences& Save() { return *Preferences::instance; }
};

TEST_F(LocalStoreTest, AFirstStartStoresANewPlayer) {
    RestartEngine();
    const PreferenceMap expected{{"nickname", "Player"},
                                 {"avatar", 58},
                                 {"xp", 0},
                                 {"coin_count", 500},
                                 {"cash_count", 10},
                                 {"fuel_count", 15},
                                 {"wins_1", 0},
                                 {"wins_2", 0},
                                 {"wins_3", 0},
                                 {"wins_4", 0},
                                 {"wins_5", 0},
                                 {"wins_6", 0},
                                 {"selected_location", 445},
                                 {"is_sound_effects_on", 1},
                                 {"is_music_on", 1},
                                 {"troops", "56,195"},
                                 {"checked_and_updated_for_old_users", 1}};
    // Compares the whole save, so a key written in addition fails the test just as a missing one
    // does.
    EXPECT_EQ(Save().All(), expected);
}

TEST_F(LocalStoreTest, ProgressSurvivesARestart) {
    MakeProgress();
    RestartCore();
    ExpectProgress();
}

TEST_F(LocalStoreTest, DamagedValuesReadAsSoundOnes) {
    for (const PreferenceValue& junk : std::vector<PreferenceValue>{"junk", -7, INT_MIN, INT_MAX}) {
        for (const char* key :
             {"avatar", "selected_location", "truck_id", "selected_skin", "item_level_56", "boss_level_554",
              "booster_level_106", "booster_106", "wins_1", "coin_count", "troops", "nickname"}) {
            // Visiting the variant passes the junk to SetData() as its own type, a text or a
            // number.
            std::visit([&](const auto& value) { store->SetData(key, value); }, junk);
        }
        // The core must be loaded again, so that the damaged values are read as a new start would
        // read them.
        LoadCore();
        SCOPED_TRACE(testing::PrintToString(junk));
        const bool isHuge = junk == PreferenceValue(INT_MAX);
        EXPECT_EQ(std::tuple(store->avatar(), store->selectedLocation(), store->GetSelectedTruck()),
                  std::tuple(58, 445, 259));
        EXPECT_EQ(store->GetSelectedSkin(), SkinColor::DEFAULT);
        // Numbers are brought into range: INT_MAX gives the highest levels, 10, 5 and 10. Text and
        // negative numbers give the lowest, where a boss starts at 1 and the others at 0.
        EXPECT_EQ(std::tuple(store->GetItemLevel(56), store->GetBossLevel(554), store->GetBoosterLevel(106)),
                  isHuge ? std::tuple(10, 5, 10) : std::tuple(0, 1, 0));
        // Counts may be large, so INT_MAX can stand here; the rule is that they are not negative.
        EXPECT_GE(std::min({store->GetBoosterCount(106), store->coinCount(), store->GetWins(LocationType::LOCATION_1)}),
                  0);
        EXPECT_THAT(store->GetDeck(), ElementsAre(56, 195));
        // The text junk is a valid nickname, so no particular name is expected.
        EXPECT_FALSE(store->nickname().empty());
    }
    // The calendar's prizes grow with its cycle: a count that no player can have reached starts it over.
    for (const auto& [stored, read] : {std::pair{520, 520}, {521, 0}, {1000000, 0}, {-3, 0}}) {
        store->SetData("daily_reward_cycle", stored);
        EXPECT_EQ(store->GetDailyRewardCycle(), read) << stored;
    }
}

TEST_F(LocalStoreTest, CountsStayBetweenZeroAndTheirLimit) {
    store->SetCashCount(-5);
    store->SetXp(-5);
    // Read from the save with -1 for a missing key, so a 0 shows that it was written.
    EXPECT_EQ(std::tuple(Save().GetInt("cash_count", -1), Save().GetInt("xp", -1)), std::tuple(0, 0));
    store->AddBoosterCount(106, 3);
    EXPECT_EQ(store->GetBoosterCount(106), 4) << "a new player has one of each";
    // The count is 4 here, so a plain addition would overflow; the sum stops at INT_MAX.
    store->AddBoosterCount(106, INT_MAX);
    EXPECT_EQ(store->GetBoosterCount(106), INT_MAX);
    store->AddBoosterCount(106, 3);
    // The next addition starts from 999999 and not from the stored INT_MAX, so the count becomes
    // 1000002.
    EXPECT_EQ(store->GetBoosterCount(106), 999999 + 3);
    store->UseBooster(107);
    // The one booster is gone by now, and a second use must not take the count to -1.
    store->UseBooster(107);
    EXPECT_EQ(Save().GetInt("booster_107", -1), 0);
}

TEST_F(LocalStoreTest, TheDeckTakesHiredUnlockedUnitsWhileThereIsRoom) {
    store->SetData("troops", "195,x,56,999,56");
    // Unreadable, unknown and repeated ids are skipped, and the deck comes back in the order of
    // the units, not of the stored text.
    EXPECT_THAT(store->GetDeck(), ElementsAre(56, 195));
    // Refused in turn: a unit already in the deck, two that are not hired, and the removal of one
    // that is not there.
    EXPECT_FALSE(store->AddToDeck(56) || store->AddToDeck(57) || store->AddToDeck(58) || store->RemoveFromDeck(57));
    // With three slots the unlocked 411 takes the last one, so 57 is hired but stays out of the
    // deck.
    items->troopsSlots = 3;
    store->UnlockBomber();
    store->HireTroop(57, true);
    EXPECT_THAT(store->GetDeck(), ElementsAre(56, 195, 411));
    // Removal comes first and makes the room that the addition needs.
    EXPECT_TRUE(store->RemoveFromDeck(195) && store->AddToDeck(57));
    // The stored text keeps the order of joining, with 57 at the end.
    EXPECT_EQ(Save().GetString("troops"), "56,411,57");
}

TEST_F(LocalStoreTest, ASaveFromBeforeHiringKeepsItsUnlockedUnits) {
    // Without this mark the save is taken for one from before hiring. Loading then hires the units
    // that are unlocked, 57 and 411 among them, but not 59, whose rank is too high.
    Save().DeleteKey("checked_and_updated_for_old_users");
    LoadCore();
    EXPECT_THAT(store->GetDeck(), ElementsAre(56, 57, 195, 411));
    EXPECT_FALSE(store->IsTroopHired(59));
}

TEST_F(LocalStoreTest, WhoHearsOfAChange) {
    std::string heard;
    store->OnChangedUserDataEvent.Connect(store.get(), [&] { heard += "cloud "; });
    store->OnRankSetEvent.Connect(store.get(), [&] { heard += "rank "; });
    // Notes the rank at the moment of the call, to show that it is already the new one when XP
    // listeners hear of the change.
    store->OnChangeXPCountEvent.Connect(store.get(), [&] { heard += "xp@" + std::to_string(store->currentRank()); });
    store->SetXp(100);
    // The exchange also empties the record, so the next check starts afresh.
    EXPECT_EQ(std::exchange(heard, ""), "cloud rank xp@2");

    store->SetWins(LocationType::LOCATION_1, 1);
    store->MarkTutorialAsPlayed(112);
    store->UnlockLocation(446, true);
    store->SelectSkin(SkinColor::RED);
    store->SetIsMusicOn(false);
    // None of the five setters above raises one of the three events.
    EXPECT_EQ(heard, "");
    store->ResetLocalStore();
    // A reset tells of rank and XP but does not raise the user data event.
    EXPECT_EQ(heard, "rank xp@1");
}

TEST_F(LocalStoreTest, AResetClearsProgressAndKeepsSettings) {
    MakeProgress();
    store->UnlockLocation(627, true);
    store->SetAvatar(56);
    store->MarkTutorialAsPlayed(112);
    store->ResetLocalStore();

    EXPECT_EQ(store->nickname(), "Player");
    // Fuel is 20 after a reset, although a first start stores 15.
    EXPECT_EQ(std::tuple(store->xp(), store->coinCount(), store->cashCount(), store->fuelCount()),
              std::tuple(0, 500, 10, 20));
    EXPECT_EQ(std::tuple(store->GetSelectedTruck(), store->GetBossLevel(554)), std::tuple(259, 1));
    EXPECT_FALSE(store->GetWins(LocationType::LOCATION_2) || store->IsLocationUnlocked(627) || store->IsTroopHired(59));
    // A reset leaves no booster, where a new player has one of each.
    EXPECT_FALSE(store->GetItemLevel(56) || store->GetItemLevel(730) || store->GetBoosterCount(106));
    EXPECT_FALSE(store->IsDailyRewardCollected(1501) || store->GetDataBool("youtube_subscribed"));
    EXPECT_THAT(store->GetDeck(), ElementsAre(56, 195));
    // The avatar, played tutorials and tooltips count as settings and outlive the reset.
    EXPECT_TRUE(store->avatar() == 56 && store->IsTutorialPlayed(112) &&
                store->IsTutorialTooltipPlayed("truck_button"));
}

TEST_F(LocalStoreTest, ASnapshotCarriesProgressToAnotherDevice) {
    MakeProgress();
    // Goes through text and back, so that values which do not survive as JSON would be noticed.
    const Json snapshot = Json::Parse(store->GetUserData().Dump());
    std::string members;
    for (const JsonMember& member : snapshot.Members()) members += member.key + ' ';
    // Pins both the members and their order, so adding one to the snapshot means changing this
    // list.
    EXPECT_EQ(members,
              "tutorial_tooltips nickname xp fuel_count fuel_production_start_time cash_count coin_count daily_rewards "
              "wins_1 wins_2 wins_5 wins_6 wins_3 wins_4 boss_wins truck troops_data booster_gifts facebook_subscribed "
              "youtube_subscribed instagram_subscribed ");

    Save().DeleteAll();
    // The store now holds a new player, so whatever ExpectProgress() finds must have come from the
    // snapshot.
    LoadCore();
    EXPECT_TRUE(store->SetUserData(snapshot));
    ExpectProgress();
}

TEST_F(LocalStoreTest, AnUnusableSnapshotChangesNothing) {
    MakeProgress();
    const Json sound = store->GetUserData();
    const PreferenceMap before = Save().All();
    // The damage includes missing parts, such as a deck without hired units, as well as values of
    // the wrong kind.
    const std::pair<const char*, const char*> damage[] = {{"troops_data", "null"},
                                                          {"troops_data", R"({"deck": ""})"},
                                                          {"troops_data", R"({"hired_data": {}})"},
                                                          {"xp", R"("many")"},
                                                          {"wins_2", "[]"},
                                                          {"boss_wins", R"({"boss_level_554": "x"})"},
                                                          {"booster_gifts", "4"}};
    for (const auto& [member, value] : damage) {
        Json snapshot = sound;
        // A sound change beside the damaged one: if members were applied one by one, the new name
        // would be saved before the error was met.
        snapshot.Set("nickname", "Somebody else");
        snapshot.Set(member, Json::Parse(value));
        EXPECT_FALSE(store->SetUserData(snapshot)) << member << value;
    }
    EXPECT_FALSE(store->SetUserData(Json::Array()));
    // The whole save must be as it was, so a snapshot has to be checked in full before anything is
    // written.
    EXPECT_EQ(Save().All(), before);
}

TEST_F(LocalStoreTest, ASparseSnapshotGivesDefaultsAndSetsNoForeignKeys) {
    MakeProgress();
    // Hides keys of other settings among the rewards and boss levels, to show that member names
    // are not copied blindly into the save.
    EXPECT_TRUE(store->SetUserData(Json::Parse(R"({
        "troops_data": {"hired_data": {}, "deck": "56"},
        "daily_rewards": {"ConsentGiven": "1", "daily_reward_cycle": "9"},
        "boss_wins": {"coin_count": 9999, "boss_level_": 1, "boss_level_5x": 1}})")));
    EXPECT_EQ(store->nickname(), "Player");
    // The coins are a new player's 500 and not the 9999 that was smuggled in among the boss wins.
    EXPECT_EQ(std::tuple(Save().GetInt("coin_count"), store->cashCount(), store->fuelCount()), std::tuple(500, 10, 20));
    EXPECT_EQ(Save().GetInt("wins_2", -1), 0);
    EXPECT_FALSE(store->IsTroopHired(59) || store->GetBoosterCount(106));
    // Boss levels, the truck and its level are not reset when the snapshot lacks them, unlike
    // wins, boosters and hired units.
    EXPECT_EQ(std::tuple(store->GetBossLevel(554), store->GetSelectedTruck(), store->GetItemLevel(730)),
              std::tuple(3, 730, 2));
    for (const char* key : {"ConsentGiven", "daily_reward_cycle", "boss_level_", "boss_level_5x"}) {
        EXPECT_FALSE(Save().HasKey(key)) << key;
    }
}

}  // namespace
}  // namespace tarnholt
