/*
 * Runs weapons and items that are no ordinary shooters and checks where, when and whom they hurt
 * and what they leave on the field. The helpers give them 100 damage and fixed times, and
 * PlacesHit turns a stretch of battle into a list of the places hurt, so that a sweep or a blast
 * is compared as one sequence.
 */
#include <set>

#include "battle/units/attack_building_instantiator_ctrl.h"
#include "field_test.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;

class SpecialWeaponsTest : public FieldTest {
protected:
    /// An item that does 100 damage and cannot be hurt itself.
    Data::SceneItemData& DefineItem(int itemId, float splashRadius) {
        auto& item = DefineWeapon(itemId, 100, 0);
        item.healthPoints = 0;
        item.splashAttackRadius = splashRadius;
        return item;
    }

    Data::SceneItemData& DefineRun(int itemId, int shots) {
        auto& item = DefineItem(itemId, 0.5f);
        item.attackStartTimeMin = item.attackStartTimeMax = 1;
        // Not a whole number of frames, so that the shots fall behind.
        item.hitSpeed = 0.02f;
        item.attackCycles = shots;
        return item;
    }

    /// The places of the enemy's dummies in the order in which they are hurt, from one at each whole x.
    std::vector<float> PlacesHit(double seconds) {
        constexpr int DUMMIES = 20;
        std::vector<Unit> dummies;
        dummies.reserve(DUMMIES);
        for (int x = 0; x < DUMMIES; ++x) dummies.push_back(Enemy(DUMMY, static_cast<float>(x)));
        std::vector<float> places;
        for (const double end = Time::Now() + seconds; Time::Now() < end; Step()) {
            for (const Unit& dummy : dummies) {
                // Healing the dummy at once lets its next wound show up too. Wounds of one frame
                // count once for each dummy and are listed from the lowest x.
                if (std::exchange(dummy->healthPoints, HEALTH) < HEALTH) places.push_back(dummy->currentPositionX);
            }
        }
        return places;
    }
};

// The cloud reaches half of its range to either side, here 3, so 13 is its rim and 13.1 is
// outside. Growing at 2 a second, it has not got to the rim after 1.2 seconds, while two doses of
// 100, 0.5 seconds apart, have hit the friend near its middle. After the hitTime of 4 it is gone.
TEST_F(SpecialWeaponsTest, GasSpreadsOverBothSidesAndMasksStopIt) {
    auto& gas = DefineItem(Id::GAS, 0);
    gas.attackRange = 6;
    gas.splashAttackRadiusSpeed = 2;
    gas.hitSpeed = 0.5f;
    gas.hitTime = 4;
    Define(Id::BUNKER).isAttackableByGas = false;
    const Unit cloud = User(Id::GAS, 10);
    const Unit friendly = User(DUMMY, 9.9f);
    const Unit atTheRim = Enemy(DUMMY, 13);
    const std::array spared{Enemy(DUMMY, 10), Enemy(DUMMY, 13.1f), Enemy(Id::BUNKER, 10)};
    spared[0]->ActivateMask(true);

    Wait(1.2);
    EXPECT_TRUE(Scene().isGasAttackUser);
    EXPECT_EQ(DamageOf(friendly), 200);
    EXPECT_EQ(DamageOf(atTheRim), 0);
    Wait(3);
    EXPECT_GT(DamageOf(atTheRim), 0);
    for (const Unit& unit : spared) EXPECT_EQ(DamageOf(unit), 0);
    EXPECT_TRUE(cloud->isDestroyed);
    EXPECT_FALSE(Scene().isGasAttackUser);
}

TEST_F(SpecialWeaponsTest, AGrenadeHurtsBothSidesAndIsNoLoss) {
    DefineItem(Id::GRANADE, 2);
    const Unit grenade = User(Id::GRANADE, 10);
    const Unit friendly = User(DUMMY, 9);
    const Unit enemy = Enemy(DUMMY, 10);

    Wait(0.25);
    EXPECT_EQ(DamageOf(enemy), 0);
    Wait(0.15);
    EXPECT_EQ(DamageOf(enemy), 100);
    // 1 away with a radius of 2, so half of 100.
    EXPECT_EQ(DamageOf(friendly), 50);
    EXPECT_FALSE(IsOnField(grenade));
    EXPECT_EQ(Scene().deathCount, 0);
}

TEST_F(SpecialWeaponsTest, ABlastWithoutARadiusDoesNothing) {
    DefineItem(Id::GRANADE, 0);
    User(Id::GRANADE, 10);
    // One of the dummies stands at 10, right where the grenade was placed.
    EXPECT_THAT(PlacesHit(1), testing::IsEmpty());
}

TEST_F(SpecialWeaponsTest, AMineGoesOffForAnOpponentFromEitherSide) {
    auto& definition = DefineItem(Id::MINE, 1);
    definition.isTriggerItem = true;
    definition.attackRange = 0.5f;
    // What it catches ahead of it also takes its ordinary attack.
    for (const auto& [x, damage] : {std::pair{9.5f, 50}, std::pair{10.5f, 100}}) {
        const Unit mine = User(Id::MINE, 10);
        User(DUMMY, 10);
        const Unit enemy = Enemy(DUMMY, 10.6f);
        // Neither the friend on top of it nor the enemy 0.6 away, beyond the range of 0.5, sets it
        // off.
        Step(5);
        ASSERT_TRUE(IsOnField(mine));

        enemy->SetPosition({x, 0, 0});
        Step();
        EXPECT_FALSE(IsOnField(mine));
        // At 0.5 from a blast of radius 1 half of 100 is left; ahead of the mine that half comes
        // twice.
        EXPECT_EQ(DamageOf(enemy), damage);
        EXPECT_EQ(Scene().deathCount, 0);
        ClearField();
    }
}

TEST_F(SpecialWeaponsTest, AircraftSweepTheirLineOnceAndLeave) {
    DefineRun(Id::AIRCRAFT, 4);
    DefineRun(Id::BOMBER, 4).linkedProjectile = DefineShell().itemId;
    Edit(Id::BOMBER).renderData = {};
    const struct {
        int itemId;
        bool enemy;
        std::vector<float> places;
    } cases[] = {
        {Id::AIRCRAFT, false, {8, 9, 10, 11}},
        {Id::AIRCRAFT, true, {12, 11, 10, 9}},
        // The bombs fall from above its middle, so the nearest lands first.
        {Id::BOMBER, false, {10, 8, 12, 14}},
    };
    for (const auto& [itemId, enemy, places] : cases) {
        const Unit aircraft = Place(itemId, 10, enemy);
        EXPECT_EQ(PlacesHit(3), places);
        // Its four shots are done by now, yet it stays for a while before it goes.
        EXPECT_FALSE(aircraft->isDestroyed);
        Wait(1.5);
        EXPECT_TRUE(aircraft->isDestroyed);
        EXPECT_EQ(Scene().deathCount, 0);
        ClearField();
    }
}

TEST_F(SpecialWeaponsTest, AnAircraftThatIsLostOnItsWayNeverFires) {
    DefineRun(Id::AIRCRAFT, 4);
    const Unit aircraft = User(Id::AIRCRAFT, 10);
    // Half a second short of the first shot, which is due at 1.
    Wait(0.5);
    aircraft->Kill();
    EXPECT_THAT(PlacesHit(2), testing::IsEmpty());
}

TEST_F(SpecialWeaponsTest, AnArtilleryStrikeScattersItsShellsAroundOnePlace) {
    DefineRun(Id::USER_ARTILLERY, 30).attackRange = 4;
    User(Id::USER_ARTILLERY, 10);

    const std::vector<float> places = PlacesHit(2.1);
    // Dummies stand 1 apart and a shell reaches 0.5, so each shell hurts at most one of them. The
    // set drops order and repeats and leaves the places alone.
    EXPECT_EQ(std::set(places.begin(), places.end()), (std::set<float>{10, 11, 12}));
    EXPECT_NEAR(places.size(), 30, 1) << "a shell at the very rim does no damage";
    EXPECT_THAT(PlacesHit(3), testing::IsEmpty());
}

TEST_F(SpecialWeaponsTest, ATimeBombBlastsThreeTimes) {
    DefineItem(Id::TIME_BOMB, 0.5f).specialItemTime = 2;
    const Unit bomb = Scene().DropTimeBomb({5, 0, 0});
    // Stops just short of the blast at 2, so that the dummies stand ready for it.
    Wait(1.9);
    // The radius of 0.5 keeps a blast at 5 from the dummies at 4 and 6, so these are hurt by
    // blasts of their own.
    EXPECT_THAT(PlacesHit(1), ElementsAre(5, 4, 6));
    EXPECT_FALSE(IsOnField(bomb));
}

TEST_F(SpecialWeaponsTest, ASpyPlantsABombOfHerLevelAndWalksHome) {
    DefineWalker(Id::SPY_GIRL).avoidTrench = true;
    Edit(Id::SPY_GIRL).isAttackableByUnits = false;
    // With 100 at the bottom and 1000 at the top, a bomb of a higher level shows as more than 100.
    DefineItem(Id::TIME_BOMB, 1).hitPointsMax = 1000;
    Scene().spygirlTargetPosition = {7, 0, 0};
    const Unit spy = Scene().DropUnitHard(Id::SPY_GIRL);
    spy->itemLevel = 2;

    ASSERT_TRUE(WaitUntil([&] { return !IsOnField(spy); }));
    // The spy who arrives leaves the player's side; the bomb and a second figure for the way back
    // stand on the enemy's, in this order.
    const auto left = Scene().enemyUnitsPooler.LiveUnits();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->currentPositionX, 7);
    EXPECT_GT(left[0]->hitPoints, 100);

    const Unit homeward = left[1];
    ASSERT_TRUE(WaitUntil([&] { return !IsOnField(homeward); }));
    EXPECT_EQ(homeward->currentPositionX, 0);
    EXPECT_EQ(Scene().GetEnemyUnitCount(Id::TIME_BOMB), 1);
    // An enemy unit that walks to 0 can end the battle; the spy on her way home must not.
    EXPECT_FALSE(Scene().warEnded);
}

TEST_F(SpecialWeaponsTest, AGeneratorPaysOutAgainOnlyAfterACollection) {
    Define(Id::GENERATOR).specialItemTime = 2;
    User(Id::GENERATOR, 10);
    const auto payOuts = [&] { return Scene().GetUserUnits(Id::MONEY_BONUS_ITEM); };

    // Long enough for a second payout, which the first one holds back until it is collected.
    Wait(5);
    ASSERT_EQ(payOuts().size(), 1u);
    EXPECT_EQ(payOuts()[0]->currentPositionX, 10.5f);
    payOuts()[0]->Kill();
    Wait(1.9);
    EXPECT_EQ(payOuts().size(), 0u);
    Wait(0.2);
    EXPECT_EQ(payOuts().size(), 1u);
}

// Each cycle is 1 second of waiting and 2 of gas, so gas lies from 1 to 3 and from 4 to 6, and
// then the two cycles are used up. Readings at 0.5, 1.5 and so on stay clear of the changes at
// whole seconds.
TEST_F(SpecialWeaponsTest, ABuildingOnItsOwnClockAttacksForItsCycles) {
    auto& item = Define(Id::GAS);
    item.attackStartTimeMin = item.attackStartTimeMax = 1;
    item.hitTime = 2;
    item.attackCycles = 2;
    const Unit building = Enemy(Id::GAS, 10);
    building->InvokeRepeating(0, 0.02, [&] { building->AttackHelper->UpdateAttackForEnemyArtillery(); });

    std::vector<bool> gasEachSecond;
    Wait(0.5);
    for (int second = 0; second < 9; ++second, Wait(1)) gasEachSecond.push_back(Scene().isGasAttackEnemy);
    EXPECT_THAT(gasEachSecond, ElementsAre(false, true, true, false, true, true, false, false, false));
}

TEST_F(SpecialWeaponsTest, TheArtilleryModeFollowsItsLatestOfficerUntilHeDies) {
    ArtilleryMode& mode = Scene().artilleryMode;
    const Unit relieved = User(DUMMY, 1);
    const Unit officer = User(DUMMY, 2);
    mode.Start(*relieved);
    mode.Start(*officer);
    // Moved after Start, to show that the mode follows the officer and does not keep the place he
    // started from.
    officer->SetPosition({3, 0, 0});
    relieved->Kill();
    EXPECT_TRUE(mode.IsOn());
    EXPECT_EQ(mode.position().x, 3);
    officer->Kill();
    EXPECT_FALSE(mode.IsOn());
}

TEST_F(SpecialWeaponsTest, AMarkerPutsUpItsBuildingAfterItsDelay) {
    Define(Id::BUNKER);
    Scene().isGasAttackEnemy = true;
    // Has no buildingId and must put up nothing; the count of 1 below would reveal a second
    // building.
    Root().AddChild("Empty").Add<AttackBuildingInstantiatorCtrl>();
    auto& marker = Root().AddChild("Marker").MoveTo({7, 0}).Add<AttackBuildingInstantiatorCtrl>();
    marker.buildingId = Id::BUNKER;
    marker.instantiationTime = 1;

    Wait(0.9);
    EXPECT_TRUE(Scene().enemyUnitsPooler.LiveUnits().empty());
    Wait(0.2);
    const auto buildings = Scene().enemyUnitsPooler.LiveUnits();
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(buildings[0]->currentPositionX, 7);
    EXPECT_TRUE(buildings[0]->isMaskActivated);
}

}  // namespace
}  // namespace tarnholt
