/*
 * Checks the rules that the item tables and the player's progress give together: look-ups, ranks,
 * mission and boss pay, unlocking, upgrades and crates. Tests change the fixture definitions and
 * call LoadCore() to have them read, or set progress in the store, which the item queries consult
 * when they are asked. Expected numbers therefore depend on both, and the order of store calls
 * within a test matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/definitions/item_data.h"
#include "core/utils/item_rules.h"
#include "core/utils/value_readers.h"
#include "support/core_test.h"

namespace tarnholt {
namespace {

using namespace Data;
using testing::ElementsAre;
using ItemsTest = CoreTest;

constexpr int BOSS = 554;

TEST_F(ItemsTest, LookUpsAtTheEndsOfTheirLists) {
    // Mission 3 now exists twice, and the range of INTENSE_WAR begins at 101, inside that of
    // another location. Both changes must precede LoadCore().
    definitions.Put("MISSIONS", 9000, "CAMPAIGN_03", "{}");
    definitions.Set(LocationIDs::INTENSE_WAR, "C.sm", "101");
    definitions.Set(CatalogIDs::ENEMY_UNITS, "C.il", R"([{"59": 1}, {"56": 0}])");
    LoadCore();

    EXPECT_EQ(items->GetMissionItem(3)->itemId, 9000) << "the later of two names wins";
    EXPECT_FALSE(items->GetMissionItem(0) || items->GetMissionItem(-3));
    // The highest levels that exist are found, and one step beyond the end, or level 0, gives
    // null.
    EXPECT_TRUE(items->GetBossLevelItem(4) && items->GetBoosterShieldLevelItem(2) && items->GetUnitLevelItem(10));
    EXPECT_FALSE(items->GetBossLevelItem(5) || items->GetBoosterShieldLevelItem(3) || items->GetUnitLevelItem(0));
    EXPECT_EQ(items->GetLocationType(100), LocationType::LOCATION_2);
    EXPECT_EQ(items->GetLocationType(101), LocationType::INTENSE_WAR) << "the smaller id wins an overlap";
    // A mission that belongs to no location counts as LOCATION_1.
    EXPECT_EQ(items->GetLocationType(999), LocationType::LOCATION_1);
    EXPECT_EQ(items->GetLocationItem(LocationType::LOCATION_4)->itemId, 627);
    EXPECT_EQ(items->GetLinkedMissionItemFromBossId(BOSS)->name, "BOSS_SERGEANT");
    // The catalog is sorted by the number behind each id, so 56 with 0 comes before 59 with 1. The
    // NPC list has them the other way round.
    EXPECT_THAT(items->GetCatalog(CatalogIDs::ENEMY_UNITS), ElementsAre(56, 59));
    EXPECT_THAT(items->GetNPCList(), ElementsAre(59, 56));
}

TEST_F(ItemsTest, RankFollowsXpAndIsNeverBelowOne) {
    definitions.Set(1201, "C.rxp", "50");
    LoadCore();
    // Rank 2 begins at exactly 100 XP, and the largest possible XP still gives the last rank, 5.
    for (const auto& [xp, rank] : {std::pair(0, 1), {99, 1}, {100, 2}, {999, 4}, {INT_MAX, 5}}) {
        EXPECT_EQ(items->GetPlayerRankFromXP(xp), rank) << xp;
    }
}

TEST_F(ItemsTest, GameConfigs) {
    definitions.Put("GAME_CONFIGS", 9000, "MISSION_COST", R"({"C": {"v": 3.9}})");
    LoadCore();
    // The value 3.9 is cut to a whole number.
    EXPECT_EQ(items->missionCost, 3);
    EXPECT_EQ(items->maxCounts, (IdTable{{57, 2}}));
    const ItemData factor = items->GetItemByName("GAME_CONFIGS", "GET_REWARD_BY_AD_MULTIPLYER").value();
    EXPECT_EQ(Utils::GetFloat(factor.data, {"data", "C", "v"}), 0.5f);
    // The item keeps its raw JSON, so values that have no typed field can still be read by path.
    EXPECT_EQ(items->GetItemByName("GAME_CONFIGS", "MAX_UNITS_COUNTS")->data["data"]["C"]["uc"].Dump(),
              R"([{"57":2}])");
    EXPECT_FALSE(items->GetItemByName("GAME_CONFIGS", "UNKNOWN") || items->GetItemByName("SHOP", "FUEL"));
}

TEST_F(ItemsTest, AMissionPaysLessAndGivesNoGiftsOnceItIsWon) {
    const auto pay = [this](int mission) { return items->GetRewardsFromMission(mission, MissionType::CAMPAIGN); };
    // The number of wins is compared with the mission's number: with 1, mission 2 is still to be
    // won, and with 2 it is a replay.
    store->SetWins(LocationType::LOCATION_1, 1);
    EXPECT_EQ(pay(2), (RewardTable{{148, 180}, {155, 18}}));
    EXPECT_EQ(*items->GetGiftsFromMission(2), (RewardTable{{291, 1}}));
    store->SetWins(LocationType::LOCATION_1, 2);
    // The second win switches to the sub-rewards, and the gift of one crate is gone.
    EXPECT_EQ(pay(2), (RewardTable{{148, 18}, {272, 5}}));
    EXPECT_FALSE(items->GetGiftsFromMission(2));

    EXPECT_EQ(pay(150), (RewardTable{{148, 180}, {155, 18}}));
    EXPECT_EQ(pay(151), (RewardTable{{148, 100}, {155, 10}}));
    // Wins are kept by location: those of LOCATION_1 left mission 151 at full pay, and these
    // reduce it.
    store->SetWins(LocationType::LOCATION_4, 151);
    EXPECT_EQ(pay(151), (RewardTable{{148, 10}, {272, 3}}));
    // A mission number without a definition pays nothing.
    EXPECT_TRUE(pay(77).empty());
}

TEST_F(ItemsTest, BossRewardsGrowWithTheLevelAndSaturate) {
    definitions.Set(BOSS, "C.r", R"([{"148": 100}, {"272": 7}, {"155": 2000000000}])");
    LoadCore();
    EXPECT_EQ(items->GetRewardsFromMission(BOSS, MissionType::BOSSES), items->GetBossItem(BOSS)->rewards);
    store->SetBossLevel(BOSS, 3);
    // Pay grows by 1.6 a level, so level 3 gives 2.56 times the base: 100 becomes 256, and 7
    // becomes 17.92, cut to 17. Two billion would overflow and stops at INT_MAX instead.
    EXPECT_EQ(items->GetRewardsFromMission(BOSS, MissionType::BOSSES),
              (RewardTable{{148, 256}, {272, 17}, {155, INT_MAX}}));
}

TEST_F(ItemsTest, UnitsUnlockByRankAndVehiclesByWins) {
    definitions.Put("SCENE_ITEMS", SceneItemIDs::PILLBOX, "PILLBOX", R"({"C": {"ur": 99}})");
    LoadCore();
    // The pillbox asks for rank 99 but is not locked for a new player.
    EXPECT_FALSE(Utils::IsItemLocked(SceneItemIDs::PILLBOX));
    EXPECT_FALSE(Utils::IsBossUnlocked(BOSS));
    EXPECT_THAT(items->GetHiringAvailableUnits(), ElementsAre(57, 411));

    store->SetXp(1000);
    store->HireTroop(57, true);
    EXPECT_TRUE(Utils::IsBossUnlocked(BOSS));
    // Unit 57 leaves the list because it is hired, and 59 enters it by the higher rank.
    EXPECT_THAT(items->GetHiringAvailableUnits(), ElementsAre(59, 411));
    // The XP has not changed the trucks; it takes three wins to add 730.
    EXPECT_THAT(items->GetUnlockedTrucks(), ElementsAre(259));
    store->SetWins(LocationType::LOCATION_1, 3);
    EXPECT_THAT(items->GetUnlockedTrucks(), ElementsAre(259, 730));
}

TEST_F(ItemsTest, AnUpgradeNeedsANextLevelAndItsRank) {
    // Level 10 is the last, so 56 is missing from both lists. Unit 57 has a next level, but it is
    // offered only after the XP has raised the rank to 2.
    store->SetItemLevel(56, 10);
    store->SetItemLevel(57, 2);
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), ElementsAre(195, 411));
    store->SetXp(100);
    EXPECT_THAT(items->GetUpgradeAvailableUnits(), ElementsAre(57, 58, 195, 411));
}

TEST_F(ItemsTest, ValuesAtALevel) {
    const SceneItemData& soldier = *items->GetSceneItemById(56);
    EXPECT_EQ(Utils::GetLevelItemValue(soldier, 3, false, StatType::DAMAGE), 16);
    EXPECT_EQ(Utils::GetLevelItemValue(soldier, 10, false, StatType::RANGE), 3);
    EXPECT_EQ(Utils::GetLevelItemValue(soldier, 7, false, StatType::SPEED), 1);
    EXPECT_EQ(Utils::GetLevelItemValue(soldier, 2, true, StatType::HEALTH), 120);
    store->SetBoosterLevel(106, 3);
    // The duration takes no level as an argument; it reads the one set in the store just before.
    EXPECT_EQ(items->GetBoosterPackItem(106)->GetLevelDuration(), 16);
}

TEST_F(ItemsTest, ACrateGivesItsGuaranteedContentsAndThenARandomPick) {
    // Collects the different amounts seen for each item over all openings. A set is sorted, so the
    // results can be compared in order.
    std::map<int, std::set<int>> amounts;
    for (int opening = 0; opening < 1000; ++opening) {
        const RewardTable contents = items->GetCrateItem(291)->GenerateRewards();
        // The first three are guaranteed, and the fourth is the one random pick, either 155 or
        // 272.
        ASSERT_THAT(contents.Keys(), ElementsAre(148, 106, 107, testing::AnyOf(155, 272)));
        for (const auto& [id, amount] : contents) amounts[id].insert(amount);
    }
    EXPECT_THAT(amounts[148], ElementsAre(100));
    // A thousand openings make it very unlikely that an amount between 6 and 10 does not turn up.
    EXPECT_THAT(amounts[272], ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(ItemsTest, ACrateThatAsksForTooMuchGivesEverythingOnce) {
    // The crate asks for 99 random items, far more than there are to give, so the drawing must
    // stop when the choice runs out.
    definitions.Put("CRATES", 292, "BIG",
                    R"({"C": {"grnt": [{"107": 5}, {"108": 9}], "nri": 99, "rnd": [{"106": 1}]}})");
    LoadCore();
    EXPECT_EQ(items->GetCrateItem(292)->GenerateRewards(), (RewardTable{{107, 6}, {106, 2}, {108, 1}, {658, 1}}));
}

}  // namespace
}  // namespace tarnholt
