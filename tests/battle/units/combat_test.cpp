/*
 * Places units on the fixture's empty field, hurts them directly or lets them fire, and checks the
 * damage, deaths, overlays and projectiles that follow. Item definitions are shared by the whole
 * battle, so a test defines its items before it places units of them. Time moves through Wait,
 * WaitUntil and Step; what is checked with none of them in between has to take effect within the
 * call itself.
 */
#include "battle/effects/projectile_ctrl.h"
#include "battle/units/overlays/health_bar_prefab_ctrl.h"
#include "battle/units/overlays/rising_text_renderer.h"
#include "core/store/local_store.h"
#include "engine/ui/image.h"
#include "field_test.h"

namespace tarnholt {
namespace {

class CombatTest : public FieldTest {};

// Shots of 1 damage fall at about 0, 0.29, 0.58 and 0.87 seconds, four within the hitTime of 1.
// The rest of 2 seconds puts the next burst at about 3, so the total is still 4 at 2.9 and 5 at
// 3.2.
TEST_F(CombatTest, FiresInBurstsWithARestBetween) {
    auto& gun = DefineWeapon(Id::BUNKER, 1, 5);
    gun.hitSpeed = 0.29f;
    gun.hitTime = 1;
    gun.cooldownTime = 2;
    User(Id::BUNKER, 10);
    const Unit target = Enemy(DUMMY, 12);

    Wait(2.9);
    EXPECT_EQ(DamageOf(target), 4);
    Wait(0.3);
    EXPECT_EQ(DamageOf(target), 5);
}

TEST_F(CombatTest, DamageFollowsItsModifiers) {
    const struct {
        const char* name;
        int hitPoints;
        bool enemyTarget;
        bool shielded;
        bool SceneController::*flag;
        int damage;
    } cases[] = {
        {"a shield takes a fifth", 20, true, true, nullptr, 4},
        {"but at least a point", 3, true, true, nullptr, 1},
        {"attack booster", 20, true, false, &SceneController::isAttack2XBoosterPackActive, 40},
        {"which does not help the enemy", 20, false, false, &SceneController::isAttack2XBoosterPackActive, 20},
        {"shield booster", 20, false, false, &SceneController::isShieldBoosterPackActive, 0},
        {"extra play", 20, false, false, &SceneController::isextraplay, 19},
        {"which never heals", 0, false, false, &SceneController::isextraplay, 0},
        {"a peer decides the player's wounds", 20, false, false, &SceneController::isOnMultiplayerMode, 0},
    };
    for (const auto& [name, hitPoints, enemyTarget, shielded, flag, damage] : cases) {
        // Both definitions are rebuilt for each row, so the shield and hit points of the row
        // before do not carry over. With a range of 0 the direct hit below is the sole damage.
        DefineWeapon(Id::SOLDIER, hitPoints, 0);
        Define(DUMMY).hasShield = shielded;
        const Unit attacker = Place(Id::SOLDIER, 10, !enemyTarget);
        const Unit target = Place(DUMMY, 12, enemyTarget);

        if (flag) Scene().*flag = true;
        target->OnReceiveHit(*attacker);
        // The scene outlives the row, so a switch left on would alter the damage of the rows after
        // it.
        if (flag) Scene().*flag = false;
        EXPECT_EQ(DamageOf(target), damage) << name;
        EXPECT_EQ(attacker->cruelness, 4) << name;
    }
}

// Damage falls in a straight line from the shooter's own place: 40 * (1 - 1/4) = 30 at 11 and 40 *
// (1 - 3/4) = 10 at 13. The enemy at 13.5 lies inside the radius of 4 but beyond the range of 3,
// so it takes nothing.
TEST_F(CombatTest, SplashFallsOffWithDistanceAndIgnoresShields) {
    DefineWeapon(Id::FLAMETHROWER, 40, 3).splashAttackRadius = 4;
    Define(DUMMY).hasShield = true;
    const Unit friendly = User(DUMMY, 11);
    User(Id::FLAMETHROWER, 10);
    const std::array enemies{Enemy(DUMMY, 11), Enemy(DUMMY, 13), Enemy(DUMMY, 13.5f)};

    Step(2);
    EXPECT_EQ(DamageOf(enemies[0]), 30);
    EXPECT_EQ(DamageOf(enemies[1]), 10);
    EXPECT_EQ(DamageOf(enemies[2]), 0);
    EXPECT_EQ(DamageOf(friendly), 0);
}

TEST_F(CombatTest, AUnitDiesOnceAndItsSlotStartsClean) {
    DefineWeapon(Id::SOLDIER, 1, 5).attackFXs = {"MuzzleFlashRifle"};
    Edit(Id::SOLDIER).hitSpeed = 0.1f;
    Edit(Id::SOLDIER).deadSound = "death_1";
    const Unit soldier = User(Id::SOLDIER, 10);
    SceneItemBaseCtrl* const slot = soldier.Get();
    Enemy(DUMMY, 12);
    int deaths = 0;
    soldier->OnItemKilledEvent.Connect(&Scene(), [&] { ++deaths; });
    soldier->guardPositionReached = soldier->isInTrench = true;
    soldier->OnReceiveHit(1.f);
    Wait(1);
    EXPECT_EQ(soldier->OnItemKilledEvent.Count(), 1u);
    const size_t flashes = Showing("MuzzleFlashRifle").size();

    // The first hit is five times his health; the second and the Kill reach a man already dead and
    // must not count again.
    soldier->OnReceiveHit(5000.f);
    soldier->OnReceiveHit(5000.f);
    soldier->Kill();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Scene().deathCount, 1);
    EXPECT_EQ(Showing("MuzzleFlashRifle").size(), flashes - 1) << "the last shot's flash ends with him";
    Wait(3.4);
    EXPECT_TRUE(IsOnField(soldier));
    Wait(0.2);
    EXPECT_FALSE(IsOnField(soldier));
    EXPECT_EQ(Showing("DeadStateParticleSystem").size(), 1u);

    const Unit next = User(DUMMY, 10);
    // The checks below mean something only if the dummy took over the dead man's slot.
    ASSERT_EQ(next.Get(), slot);
    EXPECT_FALSE(soldier);
    EXPECT_FALSE(next->isDestroyed || next->isInTrench || next->guardPositionReached || next->AttackHelper->onReload);
    EXPECT_EQ(next->deadSound, "");
    // The listener was connected for the soldier, so the death of the slot's next holder must not
    // reach it.
    next->Kill();
    EXPECT_EQ(deaths, 1);
}

TEST_F(CombatTest, AVehicleLeavesAtOnceUnlessItStaysAsAWreck) {
    Define(Id::MARK_V).isVehicle = Define(Id::M4_SHERMAN).isVehicle = true;
    Edit(Id::M4_SHERMAN).destroyAfterKill = false;
    const Unit leaves = Enemy(Id::MARK_V, 10);
    const Unit stays = Enemy(Id::M4_SHERMAN, 10);
    leaves->OnReceiveHit(1.f);
    leaves->Kill();
    stays->Kill();

    // One step is enough for the vehicle, while the soldier in the test above lies for about 3.5
    // seconds. The number of its last wound goes with it.
    Step();
    EXPECT_FALSE(IsOnField(leaves));
    EXPECT_THAT(Showing("RaisingTextPrefab"), testing::IsEmpty());
    Wait(5);
    EXPECT_TRUE(IsOnField(stays));
    EXPECT_FALSE(stays->IsLive());
}

TEST_F(CombatTest, TheEnemysLevelFollowsTheWinsInTheFirstLocation) {
    const auto& levels = Items::instance->GetUnitLevels();
    auto& soldier = Define(Id::SOLDIER);
    soldier.npcUnitUpgrades = {
        {levels[0].itemId, 0}, {-7, 6}, {levels[2].itemId, 5}, {levels[1].itemId, 5}, {levels[3].itemId, 10}};
    // Each level is worth 100 points above HEALTH, which makes level 3 readable as 300 extra.
    soldier.healthPointsMax = HEALTH + 100 * static_cast<int>(levels.size());
    LocalStore::instance->SetWins(Data::LocationType::LOCATION_1, 7);

    const Unit enemy = Enemy(Id::SOLDIER, 10);
    EXPECT_EQ(enemy->itemLevel, 3);
    EXPECT_EQ(enemy->healthPoints, HEALTH + 300);
    EXPECT_EQ(User(Id::SOLDIER, 1)->itemLevel, 0);
}

TEST_F(CombatTest, AWoundShowsABarAndANumberThatReadTheRightWay) {
    const Unit enemy = Enemy(DUMMY, 10);
    enemy->OnReceiveHit(HEALTH / 4.f);
    // 250 and 500.9 leave 250 of 1000, a quarter of the bar, and the number drops the fraction of
    // 750.9.
    enemy->OnReceiveHit(HEALTH / 2.f + 0.9f);

    ASSERT_EQ(Showing("HealthBarPrefab").size(), 1u);
    const auto* bar = Showing("HealthBarPrefab")[0]->Get<HealthBarPrefabCtrl>();
    EXPECT_FLOAT_EQ(bar->Filler->Object().size.x, bar->fillerFullWidth / 4);
    // Hits of one moment rise as one number, their total.
    ASSERT_EQ(Showing("RaisingTextPrefab").size(), 1u);
    const GameObject* number = Showing("RaisingTextPrefab")[0];
    EXPECT_EQ(number->Get<RisingTextRenderer>()->text(), "750");
    EXPECT_GT(number->LocalToWorld().x.x, 0);

    Wait(2.1);
    enemy->Kill();
    EXPECT_THAT(Showing("RaisingTextPrefab"), testing::IsEmpty());
    EXPECT_THAT(Showing("HealthBarPrefab"), testing::IsEmpty());
}

TEST_F(CombatTest, TheNumbersOfAStreamOfHitsNeverCoverEachOther) {
    const Unit target = Enemy(DUMMY, 10);
    int risen = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame % 6 == 0) target->OnReceiveHit(2.f);
        std::vector<Rect> shown;
        for (const GameObject* number : Showing("RaisingTextPrefab")) {
            const Rect bounds = number->Get<RisingTextRenderer>()->Bounds();
            for (const Rect& other : shown) ASSERT_FALSE(bounds.Overlaps(other)) << "frame " << frame;
            shown.push_back(bounds);
        }
        risen = std::max(risen, static_cast<int>(shown.size()));
        Step();
    }
    // Makes sure that the overlap check had at least two numbers to compare in some frame.
    EXPECT_GE(risen, 2);
}

TEST_F(CombatTest, TheBarsOfMenStandingTogetherStayApart) {
    std::vector<Unit> trench;
    for (int man = 0; man < 8; ++man) trench.push_back(User(DUMMY, 4));
    for (const Unit& man : trench) man->OnReceiveHit(HEALTH / 3.f);

    std::vector<Rect> bars;
    for (const GameObject* shown : Showing("HealthBarPrefab")) {
        const Rect bar = shown->Get<HealthBarPrefabCtrl>()->Bounds();
        for (const Rect& other : bars) EXPECT_FALSE(bar.Overlaps(other));
        bars.push_back(bar);
    }
    // The loop above would pass with no bars at all, so one for each man is required here.
    EXPECT_EQ(bars.size(), trench.size());
}

// Covering 10 at 5 a second takes 2 seconds after the entry time of 0.5. A quarter of the way
// along, after about 1 second, the arc of height 2 stands at 4 * 2 * 0.25 * 0.75 = 1.5. Another
// 1.45 is just short of the landing at 2.5, and 0.1 more is past it.
TEST_F(CombatTest, AProjectileWaitsFliesItsArcAndComesBack) {
    auto& shell = DefineShell();
    shell.entryTime = 0.5f;
    const Handle<ProjectileCtrl> projectile = Scene().DropProjectile(shell.itemId, Vec3{}, Vec3{10, 0, 0});

    Wait(0.45);
    EXPECT_FALSE(projectile->sprite->IsActiveSelf());
    ASSERT_TRUE(WaitUntil([&] { return projectile->Object().position.x >= 2.499f; }));
    EXPECT_NEAR(projectile->Object().position.y, 1.5f, 0.04f);
    EXPECT_GT(projectile->sprite->rotation, 0);
    Wait(1.45);
    EXPECT_TRUE(projectile->projectileStarted);
    Wait(0.1);
    EXPECT_FALSE(projectile->projectileStarted);
    Wait(5);
    EXPECT_FALSE(projectile->IsRunning());
}

TEST_F(CombatTest, AShellLandsAsItWasFiredWhoeverHoldsTheShootersSlot) {
    auto& mortar = DefineWeapon(Id::MORTAR_INFANTRY, 40, 9);
    mortar.isProjectile = true;
    mortar.linkedProjectile = DefineShell().itemId;
    mortar.splashAttackRadius = 1;
    // Would do far more damage over a wider area if the shell looked up its shooter's slot on
    // landing.
    DefineWeapon(Id::SOLDIER, 500, 0).splashAttackRadius = 9;
    const Unit shooter = User(Id::MORTAR_INFANTRY, 2);
    const Unit target = Enemy(DUMMY, 10);
    const Unit friendly = User(DUMMY, 10.5f);

    // The flight of 8 at 5 a second takes 1.6, so the shell is still in the air when the shooter
    // goes.
    Wait(0.5);
    shooter->Unload();
    User(Id::SOLDIER, 2);
    ASSERT_FALSE(shooter);
    Wait(2);
    EXPECT_EQ(DamageOf(target), 40);
    // Half of the radius away, so half the damage; the blast does not spare its own side.
    EXPECT_EQ(DamageOf(friendly), 20);
}

TEST_F(CombatTest, AProjectileWithNoWayToGoOrNoSpeedJustLands) {
    auto& shell = DefineShell();
    // Distance over speed is 0 for the first pair and infinite for the second, and neither may
    // keep the shell in flight or spoil its height.
    for (const auto& [speed, distance] : {std::pair{5.f, 0.f}, std::pair{0.f, 3.f}}) {
        shell.speed = speed;
        const Handle<ProjectileCtrl> projectile = Scene().DropProjectile(shell.itemId, Vec3{}, Vec3{distance, 1, 0});
        Step(4);
        EXPECT_FALSE(projectile->projectileStarted);
        EXPECT_TRUE(std::isfinite(projectile->Object().position.y));
    }
}

}  // namespace
}  // namespace tarnholt
