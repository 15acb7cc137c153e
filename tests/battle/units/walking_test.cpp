/*
 * Sends walkers along the path and checks where they stop: at a trench, at a guard's distance, in
 * front of a target or at the end. The soldier is made a walker before each test, which then
 * changes him with Edit, as a new Define would take the walking away.
 */
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "field_test.h"

namespace tarnholt {
namespace {

class WalkingTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        DefineWalker(Id::SOLDIER);
    }

    /// Where the unit comes to a stand.
    float StopOf(const Unit& unit) {
        // An ASSERT cannot be used in a function that returns a value, so a failed wait is
        // reported and the place returned all the same.
        EXPECT_TRUE(WaitUntil([&] { return !unit->WalkHelper->walkStarted; }));
        return unit->currentPositionX;
    }
};

TEST_F(WalkingTest, StopsExactlyInTheFrontTrenchAndPassesThoseBehindIt) {
    const Unit first = Scene().DropUnitHard(Id::SOLDIER);
    EXPECT_EQ(StopOf(first), TRENCHES[0]);
    EXPECT_TRUE(first->isInTrench);

    // Lets the men out of the first trench; from then on the second is the front, also for the
    // newcomer below.
    Scene().OpenTrench(0);
    EXPECT_EQ(StopOf(first), TRENCHES[1]);
    Wait(4);
    EXPECT_EQ(StopOf(Scene().DropUnitHard(Id::SOLDIER)), TRENCHES[1]);
    EXPECT_EQ(StopOf(Scene().DropEnemy(Id::SOLDIER)), TRENCHES[3]);
}

// The player's man stops at 4 and, once let out, passes 8 and 12 and stops at 16; the enemy's
// passes 16 and stops at 12.
TEST_F(WalkingTest, InABossFightEachSideStopsOnlyAtItsOwnEndOfARoadblock) {
    Scene().currentMissionType = Data::MissionType::BOSSES;
    const Unit user = Scene().DropUnitHard(Id::SOLDIER);
    EXPECT_EQ(StopOf(user), TRENCHES[0]);
    user->OpenTrench();
    EXPECT_EQ(StopOf(user), TRENCHES[3]);
    EXPECT_EQ(StopOf(Scene().DropEnemy(Id::SOLDIER)), TRENCHES[2]);
}

TEST_F(WalkingTest, ATankRollsOverTheTrenches) {
    Edit(Id::SOLDIER).avoidTrench = Edit(Id::SOLDIER).walkAboveTrench = true;
    const Unit tank = Scene().DropUnitHard(Id::SOLDIER);
    float lowest = 0;
    tank->OnItemMovedEvent.Connect(&Scene(), [&] { lowest = std::min(lowest, tank->GetPosition().y); });

    EXPECT_EQ(StopOf(tank), PATH_END);
    // The trench floor lies at -0.3, but a tank that walks above it dips by no more than 0.05.
    EXPECT_FLOAT_EQ(lowest, -0.05f);
    EXPECT_TRUE(Scene().warPassed);
}

TEST_F(WalkingTest, OnlyWhatWalksToTheEndDecidesTheBattle) {
    Edit(Id::SOLDIER).avoidTrench = true;
    DefineWalker(Id::PARATROOPER).dragAndDrop = true;
    DefineWalker(Id::OFFICER).crossBorder = false;
    Define(Id::GAS);
    // Both appear beyond the player's end without having walked there, which must not lose the
    // battle.
    Scene().DropEnemy(Id::GAS, {-2, 0, 0});
    Scene().DropEnemy(Id::SOLDIER, {-2, 0, 0});
    for (const auto& [itemId, stop] : {std::pair{Id::PARATROOPER, PATH_END - 0.5f}, std::pair{Id::OFFICER, PATH_END}}) {
        const Unit unit = User(itemId, PATH_END - 1);
        unit->WalkHelper->StartWalk();
        EXPECT_EQ(StopOf(unit), stop);
    }
    EXPECT_FALSE(Scene().warEnded);

    EXPECT_EQ(StopOf(Scene().DropEnemy(Id::SOLDIER, {PATH_END + 1, 0, 0})), 0);
    EXPECT_TRUE(Scene().warEnded);
    EXPECT_FALSE(Scene().warPassed);
}

TEST_F(WalkingTest, ARunnerEntersFirstHaltsToShootAndWalksOn) {
    auto& soldier = Edit(Id::SOLDIER);
    soldier.hitPoints = HEALTH;
    soldier.attackRange = 1;
    soldier.hitSpeed = soldier.entryTime = 1;
    const Unit runner = Scene().DropUnitHard(Id::SOLDIER);
    const Unit target = Enemy(DUMMY, 3);

    Wait(0.9);
    EXPECT_EQ(runner->currentPositionX, 0);
    ASSERT_TRUE(WaitUntil([&] { return target->isDestroyed; }));
    // Still inside the reload of 1 second, so he stands where the target came into range, 1 short
    // of 3.
    Wait(0.9);
    EXPECT_NEAR(runner->currentPositionX, 2, 0.1f);
    Wait(2);
    EXPECT_EQ(runner->currentPositionX, TRENCHES[0]);
}

TEST_F(WalkingTest, AGuardFollowsTheFrontForwardEvenWhenCalledWhileReloading) {
    auto& gunner = DefineWalker(Id::MACHINEGUNGUY);
    gunner.runAndHit = false;
    gunner.inTrenchAttack = true;
    gunner.guardDistance = 1;
    gunner.hitPoints = 1;
    gunner.attackRange = gunner.hitSpeed = 3;
    const Unit guard = Scene().DropUnitHard(Id::MACHINEGUNGUY);
    const Unit target = Enemy(DUMMY, TRENCHES[0]);
    EXPECT_NEAR(StopOf(guard), TRENCHES[0] - 1, 0.1f);
    // With a range of 3 the target at 4 could be hit from 1 on. The single hit also means that the
    // 3 seconds of reload are still running when the front moves.
    EXPECT_EQ(DamageOf(target), 1) << "it holds its fire on the way";

    const Unit leader = User(Id::SOLDIER, TRENCHES[1]);
    // The leader was placed and did not walk, so his arrival in trench 1 is reported by hand.
    leader->OnUserUnitReachedTrench(1);
    ASSERT_TRUE(WaitUntil([&] { return guard->guardPositionReached; }));
    EXPECT_NEAR(guard->currentPositionX, TRENCHES[1] - 1, 0.1f);

    leader->Kill();
    EXPECT_FALSE(guard->AssignNewGuardDistance());
}

}  // namespace
}  // namespace tarnholt
