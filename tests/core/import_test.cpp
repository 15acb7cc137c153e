/*
 * Checks how definition texts become the typed AppConfig: defaults, compound values, scaling,
 * unescaping, nested groups and the wording of errors. With() adds one item to a copy of the
 * fixture definitions and imports the whole text, and Unit() and Mission() pick that item out of
 * the result. Two tests instead rework the document itself, to nest groups or to break the tree.
 * The environment is global and affects the import, so the fixture loads the default one before
 * and after a test.
 */
#include "core/definitions/import.h"

#include <gmock/gmock.h>

#include "core/config.h"
#include "core/utils/text.h"
#include "support/content_errors.h"
#include "support/fixture_definitions.h"

namespace tarnholt {
namespace {

using namespace Data;
using testing::ElementsAre;
using testing::HasSubstr;

class ImportTest : public testing::Test {
protected:
    ImportTest() { __Config::Load(); }
    // A test that switches to staging would otherwise pass its shorter cooldowns on to later
    // tests.
    ~ImportTest() override { __Config::Load(); }

    // Works on a copy, so calls within a test do not see each other's items. Id 9000 is the one
    // that the expected error texts name.
    AppConfig With(std::string_view group, std::string_view data, std::string_view name = "NEW_1") const {
        FixtureDefinitions changed = definitions;
        changed.Put(group, 9000, name, data);
        return ImportDefinitions(changed.Text());
    }
    // Takes the last entry, which relies on the added item ending up behind those of the fixture.
    SceneItemData Unit(std::string_view data) const { return With("SCENE_ITEMS", data).sceneItems.back(); }
    MissionItemData Mission(std::string_view data) const { return With("MISSIONS", data).missionsItems.back(); }

    FixtureDefinitions definitions;
};

TEST_F(ImportTest, AUnitWithoutValuesHasTheDefaults) {
    const SceneItemData bare = Unit("{}");
    EXPECT_FALSE(bare.cost.Exists() || bare.hireCost.Exists());
    EXPECT_TRUE(bare.isAttackableByUnits && bare.isAttackableByGas && bare.crossBorder && bare.destroyAfterKill);
    // In these fields -1 stands for a value that was not given.
    EXPECT_EQ(std::tie(bare.attackCycles, bare.linkedProjectile, bare.npcItemLimit), std::tuple(-1, -1, -1));
    EXPECT_EQ(std::tie(bare.unlockRank, bare.npcUnlockRank, bare.attackSoundVolume), std::tuple(1, 1, 1.0f));
    EXPECT_FALSE(bare.renderData.randomizePosition || bare.renderData.invisibleOnOutOfScreen);

    // An empty R group turns both flags on, while a missing one leaves them off, so the two cases
    // must be kept apart.
    const RenderData drawn = Unit(R"({"R": {}})").renderData;
    EXPECT_TRUE(drawn.randomizePosition && drawn.invisibleOnOutOfScreen);
}

TEST_F(ImportTest, AUnitsCompoundValues) {
    const SceneItemData unit = Unit(R"({
        "C": {"n": "Gun%Crew", "c": {"148": 2.9}, "hc": {"coins": 5}, "hr": [{"148": 10}, {"155": 7}],
              "gr": [{"152": 3}, {"999": 1}, {"151": 4}], "pl": {"x": 0}, "nl": {"57": 0}},
        "A": {"atv": "0.5:2.5:3", "af": "Flash,Smoke", "lp": {"abc": 0}},
        "SI": {"ri": [{"73": 2}, {"56": 1}]}})");
    // A percent sign in a text stands for a space.
    EXPECT_EQ(unit.name, "Gun Crew");
    // Counts are whole numbers: 2.9 is cut to 2.
    EXPECT_EQ(unit.cost, (CostData{148, 2}));
    // The key coins is not an id, so the cost reads as id 0 with count -1 instead of 5.
    EXPECT_EQ(unit.hireCost, (CostData{0, -1}));
    // Item 155 is scaled here while 148 is not: 7 times 1.8 is 12.6, rounded to 13.
    EXPECT_EQ(unit.hireRewards, (RewardTable{{148, 10}, {155, 13}}));
    // The unknown item 999 is dropped from both lists, so counts and resources still match by
    // index: 151 moves up to place 1 along with its 4.
    ASSERT_THAT(unit.gainResourceCounts, ElementsAre(3, 4));
    EXPECT_EQ(unit.gainResources[1].itemId, 151);
    // A key that is not a number gives -1 for a parent level but 0 for a projectile.
    EXPECT_EQ(std::tie(unit.parentLevel, unit.nextLevel, unit.linkedProjectile), std::tuple(-1, 57, 0));
    EXPECT_EQ(std::tie(unit.attackStartTimeMin, unit.attackStartTimeMax, unit.attackCycles), std::tuple(0.5f, 2.5f, 3));
    EXPECT_THAT(unit.attackFXs, ElementsAre("Flash", "Smoke"));
    EXPECT_THAT(unit.requiredItems, ElementsAre(73, 56));
    EXPECT_THAT(unit.numberOfItemsRequired, ElementsAre(2, 1));
}

// The flag is on when the value, cut to a whole number, is 1: so 1.5 is on and 2 is off. JSON's
// true and the text "1" do not count as 1, nor do they bring back the default, which is on.
TEST_F(ImportTest, APresentKeyBeatsTheDefaultWhateverItsKind) {
    for (const auto& [value, expected] :
         {std::pair("1", true), {"1.5", true}, {"2", false}, {"true", false}, {"\"1\"", false}}) {
        EXPECT_EQ(Unit(std::string(R"({"C": {"iag": )") + value + "}}").isAttackableByGas, expected) << value;
    }
    // A text in place of a number reads as 0, not as the default rank of 1.
    EXPECT_EQ(Unit(R"({"C": {"ur": "7"}})").unlockRank, 0);
}

TEST_F(ImportTest, AMissionsGarrisonsHoldTimesAndScaledRewards) {
    const MissionItemData mission = Mission(R"({
        "C": {"wt": "2.5:4", "r": [{"155": 10}, {"148": 25}], "sr": [{"148": 10}, {"272": 5}], "g": [{"148": 10}]},
        "T": {"t0u": [{"59": 1}, {"56": 4}], "t2sc": 3, "hot": "2:30,10:5"}})");
    EXPECT_EQ(mission.difficulty, DIFFICULTY::MEDIUM);
    EXPECT_EQ(std::tie(mission.waitTimeMin, mission.waitTimeMax, mission.timeout), std::tuple(2.5f, 4.0f, -1.0f));
    // Both rewards grow by 1.8: 10 to 18 and 25 to 45. Among the sub-rewards 148 grows but 272
    // stays at 5, and gifts are not scaled at all.
    EXPECT_EQ(mission.rewards, (RewardTable{{155, 18}, {148, 45}}));
    EXPECT_EQ(mission.subRewards, (RewardTable{{148, 18}, {272, 5}}));
    EXPECT_EQ(mission.gifts, (RewardTable{{148, 10}}));
    // The digit in the key is the trench's index: t0u fills entry 0 and t2sc entry 2. Trenches
    // without a key stay empty, which is not the same as a garrison of none.
    const auto& garrisons = mission.trenchUnitsDataList;
    EXPECT_THAT(garrisons[0].value().units, ElementsAre(59, 56));
    EXPECT_THAT(garrisons[0].value().counts, ElementsAre(1, 4));
    EXPECT_EQ(garrisons[2].value().stationaryCount, 3);
    EXPECT_FALSE(garrisons[1] || garrisons[3] || garrisons[4]);
    // Unlike those keys, hold times number the trenches from one, so 2:30 lands at index 1 and
    // 10:5 in the last of ten places.
    EXPECT_THAT(mission.holdingTrenches, ElementsAre(0, 30, 0, 0, 0, 0, 0, 0, 0, 5));
    // A missing difficulty is MEDIUM, but an unknown word falls back to EASY.
    EXPECT_EQ(Mission(R"({"C": {"dff": "hard"}})").difficulty, DIFFICULTY::EASY);
}

TEST_F(ImportTest, UnlockRanksOfLevelsAreScaled) {
    // The same factor of 1.8 applies to ranks, and a missing rank counts as 1: 1.8 rounds to 2, 5
    // gives 9 and 10 gives 18.
    for (const auto& [data, rank] : {std::pair("{}", 2), {R"({"C": {"ur": 5}})", 9}, {R"({"C": {"ur": 10}})", 18}}) {
        EXPECT_EQ(With("UNIT_LEVEL", data).unitLevelItems.back().unlockRank, rank) << data;
    }
}

TEST_F(ImportTest, TextsAreUnescaped) {
    // JSON turns the double backslash into a single one, and the importer then turns backslash and
    // n into a line break. The comma separates two dialogues.
    EXPECT_THAT(With("DIALOGUES", R"({"C": {"dsc": "Get%down\\nnow,Go"}})").dialogueItems.back().dialogues,
                ElementsAre("Get down\nnow", "Go"));
    const AppConfig config = With("LOCAL_NOTIFICATION", R"({"C": {"n": "Caf\\u00e9%\\ud83c\\udf96 \\u12"}})");
    // The surrogate pair becomes one character, while an escape with too few digits stays as it
    // was written.
    EXPECT_EQ(config.localNotificationItems.back().name, "Café 🎖 \\u12");
}

TEST_F(ImportTest, CooldownsShrinkOutsideProduction) {
    __Config::Load(ENVIRONMENT::STAGING);
    const AppConfig config = With("DAILY_REWARDS", R"({"C": {"t": 4000}})");
    EXPECT_EQ(config.dailyRewardItems.front().time, 20);
    // The added item is the last: its 4000 seconds shrink to nothing, while the fixture's first
    // entry keeps 20.
    EXPECT_EQ(config.dailyRewardItems.back().time, 0);
}

TEST_F(ImportTest, ANestedGroupIsFoundByNameAndJoinsTheGroupAroundIt) {
    // Only the groups are replaced below, so whatever else Put() writes for item 9001 stays in the
    // document.
    definitions.Put("ACHIEVEMENTS", 9001, "MEDAL", "{}");
    Json document = Json::Parse(definitions.Text());
    Json root = document["groups"][0]["ROOT"];
    Json rest = Json::Array();
    Json shop;
    // Takes SHOP out, leaves the old ACHIEVEMENTS behind and keeps the other groups, so that SHOP
    // can be hung below a new ACHIEVEMENTS.
    for (const Json& holder : root["subgroups"].Items()) {
        if (holder.Has("SHOP")) {
            shop = holder;
        } else if (!holder.Has("ACHIEVEMENTS")) {
            rest.Add(holder);
        }
    }
    Json achievements = Json::Parse(R"({"items": [{"id": 9001, "name": "MEDAL"}]})");
    achievements.Set("subgroups", Json::Array({shop}));
    rest.Add(Json::Object({{"ACHIEVEMENTS", achievements}}));
    root.Set("subgroups", rest);
    document.Set("groups", Json::Array({Json::Object({{"ROOT", root}})}));

    const AppConfig config = ImportDefinitions(document.Dump());
    EXPECT_EQ(config.shopItems.size(), 1u);
    const auto hasId = [](int id) { return testing::Field(&AchievementItemData::itemId, id); };
    // The shop's item 1700 is listed in its own group and also in the surrounding one, after that
    // group's own item.
    EXPECT_THAT(config.achievementItems, ElementsAre(hasId(9001), hasId(1700)));
}

TEST_F(ImportTest, AnErrorNamesTheItemAndTheKeyPath) {
    // Among the causes are too few parts (1:2), an id given twice, an empty object, an object in
    // place of a list, trench 11 of ten, and list positions 0 and 2 with a gap between them.
    const struct {
        const char *group, *data, *path;
    } cases[] = {
        {"SCENE_ITEMS", "null", "data"},
        {"BOSSES", "7", "data"},
        {"SCENE_ITEMS", R"({"A": {"atv": "1:2"}})", "A.atv"},
        {"SCENE_ITEMS", R"({"C": {"gr": [{"152": 1}, {"152": 2}]}})", "C.gr"},
        {"SHOP", R"({"C": {"r": [{}]}})", "C.r"},
        {"SHOP", R"({"C": {"r": {"148": 1}}})", "C.r"},
        {"MISSIONS", R"({"C": {"wt": "3"}})", "C.wt"},
        {"MISSIONS", R"({"T": {"hot": "11:5"}})", "T.hot"},
        {"MISSIONS", R"({"T": {"hot": "1:5,2"}})", "T.hot"},
        {"MARKET", R"({"C": {"il": [{"56": 0}, {"57": 2}]}})", "C.il"},
        {"LOCAL_NOTIFICATION", R"({"C": {"dsc": "\\u00zz"}})", "C.dsc"},
        {"UNIT_LEVEL", "{}", "name"},
    };
    for (const auto& bad : cases) {
        // NEW has no number at its end, which is what the UNIT_LEVEL case fails on; the default
        // NEW_1 would pass there.
        EXPECT_THAT(ContentErrorOf([&] { With(bad.group, bad.data, "NEW"); }),
                    HasSubstr(std::string("item 9000, ") + bad.path));
    }
}

TEST_F(ImportTest, AMalformedTreeIsRefused) {
    // The replacements must match the fixture's text to the letter, spaces included, so they
    // depend on how Text() writes it.
    const auto changed = [text = definitions.Text()](auto from, auto to) { return Utils::ReplaceAll(text, from, to); };
    const std::pair<std::string, const char*> cases[] = {
        {"{", "definitions"},
        {"[]", "definitions"},
        {R"({"groups": []})", "ROOT"},
        {changed("\"CRATES\"", "\"BOXES\""), "CRATES is missing"},
        {changed("\"CRATES\"", "\"SHOP\""), "second group is named SHOP"},
        {changed("\"subgroups\":[]", "\"subgroups\":[{}]"), "names a group"},
        {changed("\"id\":291,", ""), "CRATES.items[0]"},
        {changed("\"name\":\"MILITARY\",", ""), "item 291, name"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(ContentErrorOf([&] { ImportDefinitions(bad.first); }), HasSubstr(bad.second));
}

}  // namespace
}  // namespace tarnholt
