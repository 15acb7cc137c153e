/*
 * Plays whole battles in game time and checks how they end: won, lost, decided by a boss's death,
 * or unloaded half-way. A test starts a mission or boss fight, puts units and weapons on the
 * field, lets time run, and then reads the outcome from Battle(), Stage() and the store.
 * PlayOneSecond() plays the user's side for the win, boss and same-seed tests. Units are held by
 * Handle because they can vanish while time runs.
 */
#include <fmt/core.h>

#include "battle/ai/ai_controller.h"
#include "engine/base/random.h"
#include "support/battle_test.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;

/// Battles on the game's own definitions. These tests ask who wins and who is hurt, never by how much.
class WholeBattleTest : public BattleTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp(), so the flag is already in place
    // for whatever SetUp() loads.
    WholeBattleTest() { useShippedDefinitions = true; }

    /// A second of a plain player's play: hire a rifleman, and now and then order everybody forward.
    void PlayOneSecond(int second) {
        Battle().DropUnit(SOLDIER);
        // The second is tested in the loop condition, so the order goes out in seconds 14, 29, 44
        // and so on.
        for (int trench = 0; second % 15 == 14 && trench < Stage().TrenchCount(); ++trench) Battle().OpenTrench(trench);
        Wait(1);
    }

    // Gives up after 300 seconds. The ASSERT leaves this helper but not the calling test, whose
    // own checks still run.
    void PlayToTheEnd() {
        for (int second = 0; second < 300 && !Battle().warEnded; ++second) PlayOneSecond(second);
        ASSERT_TRUE(Battle().warEnded);
    }

    // Calls the arrival handler of the unit's side directly, because a unit that is added at a
    // trench has not walked into it.
    static Handle<SceneItemBaseCtrl> PlaceInTrench(bool isEnemy, int trench) {
        SceneItemBaseCtrl* unit = Battle().AddSceneItem(SOLDIER, {}, isEnemy, Path().Trenches[trench]);
        isEnemy ? unit->OnEnemyUnitReachedTrench(trench) : unit->OnUserUnitReachedTrench(trench);
        return unit;
    }

    // An empty handle means that the unit is gone, which counts as hurt. It has to be tested
    // first, before the unit is read.
    static bool IsHurt(Handle<SceneItemBaseCtrl> unit) { return !unit || unit->healthPoints < unit->FullHealth(); }

    static size_t CountComponents(const GameObject& object, bool onlyActive) {
        // An inactive object cuts off its whole subtree, so active children below it are not
        // counted either.
        if (onlyActive && !object.IsActiveSelf()) return 0;
        size_t count = object.Components().size();
        for (const auto& child : object.Children()) count += CountComponents(*child, onlyActive);
        return count;
    }
};

TEST_F(WholeBattleTest, IsWonByFightingThroughToTheEnemysEnd) {
    __Config::noEnemyMode = false;
    StartMission(3);
    // Without this a win could come from walking across an empty field.
    ASSERT_FALSE(Battle().enemyUnitsPooler.LiveUnits().empty());
    PlayToTheEnd();
    EXPECT_TRUE(Battle().warPassed);
    EXPECT_EQ(Battle().GetFrontUnitUser()->currentPositionX, Path().EndPoint.x);
    EXPECT_EQ(store->GetWins(Data::LocationType::LOCATION_1), 3);
    EXPECT_GT(Battle().earnedRewards().Get(Data::ResourceIDs::COINS), 0);
}

TEST_F(WholeBattleTest, IsLostWhenAnEnemyReachesThePlayersEnd) {
    StartMission();
    Wait(5);
    // Already past the truck, which it would otherwise stop to shoot.
    Battle().DropEnemy(SOLDIER, Path().StartPoint + Vec3(0.4f, 0, 0));
    ASSERT_TRUE(FightToTheEnd(5));
    EXPECT_FALSE(Battle().warPassed);
    // An unhurt truck shows that the battle was lost by the enemy's arrival and not by the truck's
    // destruction.
    EXPECT_FALSE(IsHurt(Stage().truck));
}

TEST_F(WholeBattleTest, IsLostWithTheTruckByAPlayerWhoDoesNothing) {
    __Config::noEnemyMode = false;
    StartMission();
    ASSERT_TRUE(FightToTheEnd(200));
    EXPECT_FALSE(Battle().warPassed);
    EXPECT_TRUE(Stage().truck->isDestroyed);
}

TEST_F(WholeBattleTest, EveryBossFightIsWonByTheBossesDeath) {
    store->SetItemLevel(COMMANDO, 10);
    for (const int bossId : items->GetCatalog(Data::CatalogIDs::BOSSES)) {
        SCOPED_TRACE(bossId);
        StartBossFight(bossId);
        const Handle boss = Battle().GetFrontUnitEnemy();
        ASSERT_TRUE(boss && boss->isBoss);
        for (int second = 0; second < 200 && !Battle().warEnded; ++second) {
            Battle().DropUnitHard(COMMANDO);
            PlayOneSecond(second);
        }
        EXPECT_TRUE(Battle().warPassed && boss->isDestroyed);
        EXPECT_FALSE(Stage().truck);
        EXPECT_EQ(store->GetBossLevel(bossId), 2);
    }
}

TEST_F(WholeBattleTest, GasHurtsOnlyThoseWithoutMasks) {
    for (const bool masked : {false, true}) {
        StartMission();
        const Handle ours = PlaceInTrench(false, 1);
        const Handle theirs = PlaceInTrench(true, 1);
        // IsHurt() reads healthPoints, so this does not count as damage. It keeps the two
        // opponents in one trench from harming each other, which leaves the gas as the cause.
        ours->hitPoints = theirs->hitPoints = 0;
        Battle().DropEnemy(GAS, Path().Trenches[1]);
        if (masked) Battle().DropUnit(MASK);

        Wait(3);
        // The attack must be seen running first, or the wait for its end would succeed before it
        // had begun.
        EXPECT_TRUE(Battle().isGasAttackEnemy);
        ASSERT_TRUE(WaitUntil([] { return !Battle().isGasAttackEnemy; }));
        EXPECT_EQ(IsHurt(ours), !masked);
        EXPECT_FALSE(IsHurt(theirs)) << "the enemy masks for its own gas";
        EXPECT_FALSE(Battle().warEnded);
    }
}

TEST_F(WholeBattleTest, EverySpecialWeaponHurtsTheTrenchThatItIsDroppedOn) {
    for (const int weapon : {GRANADE, GAS, USER_ARTILLERY, AIRCRAFT, BOMBER, MINE, SPY_GIRL, PARATROOPER}) {
        SCOPED_TRACE(weapon);
        StartMission();
        const Handle target = PlaceInTrench(true, 1);
        // Read now, because the target may be gone once the weapon has struck.
        const float x = target->currentPositionX;
        target->hitPoints = 0;
        // A spotter, to bring the trench within reach.
        const Handle spotter = PlaceOwn(SOLDIER, x - 1);
        // Rage to pay for the weapon. A lower count afterwards shows that the drop was accepted.
        Battle().SetCurrentRagePoints(100);
        DragItem(weapon, weapon == PARATROOPER ? x - 1 : x);
        // The spotter goes before time runs on, so that the damage comes from the weapon and not
        // from him.
        spotter->Unload();

        EXPECT_LT(Battle().currentRagePoints(), 100);
        EXPECT_TRUE(WaitUntil([&] { return IsHurt(target); }));
        EXPECT_FALSE(Battle().warEnded);
    }
}

TEST_F(WholeBattleTest, TheSameSeedGivesTheSameBattleDrawnOrNot) {
    __Config::noEnemyMode = false;
    const auto fight = [this](bool drawn) {
        // Both runs start from a restarted game, so it does not matter which operand of the final
        // comparison is evaluated first.
        RestartGame();
        store->SetXp(1000000);
        StartMission(90);
        std::string story;
        for (int second = 0; second < 60; ++second) {
            PlayOneSecond(second);
            if (drawn) engine->BuildDrawList();
            // Uses up a number of the cosmetic generator: if the battle drew from the same
            // sequence, the two stories would part here.
            if (drawn) Random::Cosmetic().Next();
            for (const SceneItemBaseCtrl* unit : Battle().enemyUnitsPooler.LiveUnits()) {
                story += fmt::format("{} {} {};", unit->instanceId, unit->currentPositionX, unit->healthPoints);
            }
        }
        return story;
    };
    // Compared inside EXPECT_TRUE so that a failure does not print two very long strings.
    EXPECT_TRUE(fight(false) == fight(true));
}

TEST_F(WholeBattleTest, TwoHundredLoadsAndUnloadsLeaveNothingBehind) {
    __Config::noEnemyMode = false;
    store->SetXp(1000000);
    const size_t activeInMenus = CountComponents(Root(), true);
    size_t halfWay = 0;
    for (int round = 0; round < 200; ++round) {
        // Nine missions and a boss fight in ten rounds: the missions are 1, 36, 71 and on to 281.
        round % 10 == 9 ? StartBossFight() : StartMission(1 + round % 10 * 35);
        for (const int weapon : {GAS, BOMBER, GRANADE, MORTAR_INFANTRY, SOLDIER}) PlaceOwn(weapon, 1);
        PlaceEnemy(GRANADE_INFANTRY, 2);
        Battle().UseMask(false);
        // Steps by 0, 6, 12 up to 114, so that the unload meets battles of different ages.
        Step(round % 20 * 6);
        Battle().UnloadMission();
        Step();
        ASSERT_EQ(CountComponents(Root(), true), activeInMenus) << "round " << round;
        // Inactive objects count here too. By half-way the pools should have reached their size,
        // so the second hundred rounds may add a tenth at most.
        if (round == 99) halfWay = CountComponents(Root(), false);
    }
    EXPECT_LE(CountComponents(Root(), false), halfWay * 11 / 10) << "the pools keep growing";

    // After the unload neither side may go on earning courage, even with 30 seconds of time
    // passing.
    const int courage = Battle().currentCouragePoints();
    const int enemyCourage = AIController::instance->currentCouragePoints;
    Wait(30);
    EXPECT_EQ(CountComponents(Root(), true), activeInMenus);
    EXPECT_EQ(Battle().currentCouragePoints(), courage);
    EXPECT_EQ(AIController::instance->currentCouragePoints, enemyCourage);
}

}  // namespace
}  // namespace tarnholt
