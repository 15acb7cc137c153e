/*
 * Puts attackers and dummies at chosen places and checks whom the targeting functions pick.
 * ChooseTarget is not a mere question: it records the moment of aiming in lastAimedTime, and an
 * enemy already aimed at in the same moment is passed over. Hence the order of the calls and the
 * steps of time between them matter.
 */
#include "battle/units/targeting.h"

#include <gmock/gmock.h>

#include "field_test.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;

class TargetingTest : public FieldTest {
protected:
    SceneItemBaseCtrl* Choice(const Unit& attacker) { return ChooseTarget(*attacker, attacker->attackRange); }
    UnitList Splashed(const Unit& attacker) { return FindSplashTargets(*attacker, attacker->attackRange); }
};

TEST_F(TargetingTest, ShootsOnlyOpponentsAheadAndInRange) {
    Define(Id::SOLDIER).attackRange = 2;
    for (const bool enemy : {false, true}) {
        // The player's units face towards higher x and the enemy's towards lower, so one set of
        // cases serves both sides.
        const float ahead = enemy ? -1.f : 1.f;
        const Unit shooter = Place(Id::SOLDIER, 10, enemy);
        // A comrade ahead, an opponent just behind, one just out of range and a dead one: none may
        // be chosen.
        Place(DUMMY, 10 + ahead, enemy);
        Place(DUMMY, 10 - ahead * 0.01f, !enemy);
        Place(DUMMY, 10 + ahead * 2.01f, !enemy);
        Place(DUMMY, 10 + ahead, !enemy)->Kill();
        Step();
        EXPECT_EQ(Choice(shooter), nullptr);

        const Unit atTheLimit = Place(DUMMY, 10 + ahead * 2, !enemy);
        Step();
        EXPECT_EQ(Choice(shooter), atTheLimit.Get());
        ClearField();
    }
}

// Slots 2, 1 and 0 are taken in turn although the enemies in them stand at 11, 14 and 12, so
// distance does not decide.
TEST_F(TargetingTest, SpreadsItsShotsFromTheLastSlotDown) {
    Define(Id::SOLDIER).attackRange = 5;
    const Unit shooter = User(Id::SOLDIER, 10);
    const std::array enemies{Enemy(DUMMY, 12), Enemy(DUMMY, 14), Enemy(DUMMY, 11)};

    for (const int slot : {2, 1, 0}) {
        EXPECT_EQ(Choice(shooter), enemies[slot].Get());
        Step();
    }
    EXPECT_EQ(Choice(shooter), enemies[2].Get()) << "with nobody fresh, the one left alone longest";

    for (const Unit& enemy : enemies) enemy->lastAimedTime = Time::Now() - 0.5;
    EXPECT_EQ(Choice(shooter), enemies[2].Get());
    for (const Unit& enemy : enemies) enemy->lastAimedTime = Time::Now();
    EXPECT_EQ(Choice(shooter), nullptr);
}

TEST_F(TargetingTest, AffinityBeatsFreshnessAndTheHigherSlotWinsATie) {
    auto& sniper = Define(Id::SNIPER);
    sniper.attackRange = 5;
    // The lower number is preferred, 1 before 3, and 100 excludes the commando even when he is the
    // sole enemy.
    sniper.attackAffinity = {{Id::OFFICER, 1}, {Id::SOLDIER, 3}, {Id::COMMANDO, 100}};
    for (const int itemId : {Id::OFFICER, Id::SOLDIER, Id::COMMANDO}) Define(itemId);
    const Unit shooter = User(Id::SNIPER, 10);

    Enemy(Id::COMMANDO, 11);
    EXPECT_EQ(Choice(shooter), nullptr);

    Enemy(Id::OFFICER, 11);
    const Unit officer = Enemy(Id::OFFICER, 13);
    Enemy(Id::SOLDIER, 12);
    const Unit bystander = Enemy(DUMMY, 12);
    EXPECT_EQ(Choice(shooter), officer.Get());
    // The dummy holds the last slot and is recorded as aimed at, although affinity turned the shot
    // to the officer.
    EXPECT_EQ(bystander->lastAimedTime, Time::Now());
}

TEST_F(TargetingTest, VehiclesAreSparedByRangeAndByWeapon) {
    const struct {
        int attacker;
        bool isBuilding;
        float distance;
        bool shot;
        bool splashed;
    } cases[] = {
        {Id::SOLDIER, false, 5, true, true},    {Id::SNIPER, false, 5, false, false},
        {Id::SNIPER, false, 3.5f, true, false}, {Id::BAZOOKA, false, 5, false, false},
        {Id::ARTILLERY, false, 1, true, false}, {Id::BUNKER, true, 1, false, false},
    };
    Define(DUMMY).isVehicle = true;
    for (const auto& [attackerId, isBuilding, distance, shot, splashed] : cases) {
        auto& weapon = Define(attackerId);
        // Every case lies within this range, so a refusal comes from the rules for vehicles and
        // not from the weapon's reach.
        weapon.attackRange = 6;
        weapon.isAttackBuilding = isBuilding;
        const Unit attacker = User(attackerId, 10);
        Enemy(DUMMY, 10 + distance);
        EXPECT_EQ(Choice(attacker) != nullptr, shot) << attackerId << " at " << distance;
        EXPECT_EQ(!Splashed(attacker).empty(), splashed) << attackerId << " at " << distance;
        ClearField();
    }
}

TEST_F(TargetingTest, TheInitialShieldProtectsOnlyThePlayer) {
    Define(Id::SOLDIER).initialShieldTime = 2;
    Edit(Id::SOLDIER).attackRange = 5;
    const Unit user = User(Id::SOLDIER, 10);
    const Unit enemy = Enemy(Id::SOLDIER, 12);

    Wait(1.9);
    // The enemy has the same definition, shield time included, and can be shot all the same.
    EXPECT_EQ(Choice(user), enemy.Get());
    EXPECT_EQ(Choice(enemy), nullptr);
    Wait(0.2);
    EXPECT_EQ(Choice(enemy), user.Get());
}

TEST_F(TargetingTest, AreasKeepTheOrderOfThePoolsEvenInGrownSlots) {
    const int firstSize = Scene().userUnitsPooler.pooledCount();
    const Unit first = User(DUMMY, 11);
    // Fills up the player's pool far from the area, so that the next unit needs a new slot.
    for (int i = 1; i < firstSize; ++i) User(DUMMY, 1);
    const Unit grown = User(DUMMY, 9);
    const Unit low = Enemy(DUMMY, 11);
    const Unit high = Enemy(DUMMY, 10);

    // The player's units come first in the order of placing, then the enemy's in reverse; a
    // distance of exactly 1 still counts.
    EXPECT_THAT(FindAllInRadius(10, 1), ElementsAre(first.Get(), grown.Get(), high.Get(), low.Get()));
}

}  // namespace
}  // namespace tarnholt
