/*
 * Checks that what is drawn follows what happens to a unit: its state, its shots, its death, its
 * way through the pool and its distance from the view. Soldiers are drawn from sprite sheets
 * through spriteInstance, while guns, towers and bunkers have a prefabInstance with parts of their
 * own. Units are placed relative to the camera, because a figure out of view is not kept running.
 * Several tests hold a reference to a figure while its unit is replaced, which works because the
 * pool keeps the figure.
 */
#include "../units/field_test.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/machine_gun_ctrl.h"
#include "battle/figures/scene_item_sprite_ctrl.h"
#include "battle/figures/sheets/sheet_plane.h"
#include "battle/figures/special_figures.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace tarnholt {
namespace {

using Data::State;

class FiguresTest : public FieldTest {
protected:
    static float ViewX() { return Camera::main->Object().position.x; }
    // Just for units drawn from a sheet; a tower or bunker is reached through prefabInstance
    // instead.
    static SheetPlane& PlaneOf(const Unit& unit) { return *unit->RenderHelper->spriteInstance->renderPlane; }
};

TEST_F(FiguresTest, ABakedMuzzleIsWhereTheSkeletonsIs) {
    Define(Id::SOLDIER);
    for (const bool enemy : {false, true}) {
        const Unit soldier = Place(Id::SOLDIER, ViewX(), enemy);
        soldier->RenderHelper->SetState(State::ATTACK);

        // The twin hangs in the soldier's own container, so it shares his place and direction, and
        // the two muzzles can be compared directly.
        GameObject& twin = soldier->RenderHelper->RenderContainer->AddChild("Twin").MoveTo({0, -FIGURE_GROUND_DEPTH});
        Armature& skeleton = AddFigureArmature(twin, "rifleman");
        skeleton.Play("Attack");
        const Vec2 muzzle = skeleton.BonePosition(skeleton.GetRig().FindPoint(FigurePoint::GUN_POINT));
        EXPECT_LT(Length(Vec2(soldier->RenderHelper->GunPosition()) - muzzle), 0.001f);
        // Multiplying by the facing makes one check serve both armies: a muzzle 0.3 to the left of
        // a unit facing -1 gives -0.3 * -1 = 0.3, which is ahead of it.
        EXPECT_GT((muzzle.x - ViewX()) * soldier->Facing(), 0.2f);
    }
}

TEST_F(FiguresTest, EveryShotPlaysTheAttackOnceAndHoldsItsEnd) {
    // One point of damage a shot lets the damage count the shots, and two seconds between shots
    // leave room to see the animation end.
    DefineWeapon(Id::SOLDIER, 1, 3).hitSpeed = 2;
    const Unit soldier = User(Id::SOLDIER, ViewX());
    const Unit target = Enemy(DUMMY, ViewX() + 1);
    for (int shots = 1; shots <= 2; ++shots) {
        ASSERT_TRUE(WaitUntil([&] { return DamageOf(target) == shots; }));
        EXPECT_EQ(PlaneOf(soldier).CurrentSet().name, "Attack");
        EXPECT_EQ(PlaneOf(soldier).CurrentFrame(), 0);
        // Still before the next shot, so the animation must rest on its last frame rather than
        // start over.
        Wait(1.7);
        EXPECT_EQ(PlaneOf(soldier).CurrentFrame(), PlaneOf(soldier).CurrentSet().frames - 1);
    }
}

TEST_F(FiguresTest, GoingBackToAnEarlierFrameCompletesAPass) {
    Define(Id::SOLDIER);
    const Unit soldier = User(Id::SOLDIER, ViewX());
    SceneItemSpriteCtrl& figure = *soldier->RenderHelper->spriteInstance;
    // Two passes. Going from 5 back to 2 completes the first, and from 2 back to 1 the second, so
    // the last frame is shown and also stays for 4. RESTART begins again at 0.
    figure.Play("Attack", 2);

    std::vector<int> shown;
    for (const int frame : {5, 2, 1, 4, SheetPlane::RESTART}) {
        figure.SetFrame(frame);
        shown.push_back(PlaneOf(soldier).CurrentFrame());
    }
    const int last = PlaneOf(soldier).CurrentSet().frames - 1;
    EXPECT_THAT(shown, testing::ElementsAre(5, 2, last, last, 0));
}

TEST_F(FiguresTest, AGunDrawnApartFollowsItsGunnersState) {
    Define(Id::MACHINEGUNGUY);
    auto& gun = User(Id::MACHINEGUNGUY, ViewX())->RenderHelper->spriteInstance->Object().AddChild("Gun");
    gun.Add<MachineGunCtrl>().aimingPosition = {1, 0, 0};
    // Sends the figure back to the pool with the gun still attached. The enemy placed next gets
    // the same figure, so `gun` is now part of his.
    ClearField();

    const Unit gunner = Enemy(Id::MACHINEGUNGUY, ViewX());
    EXPECT_EQ(gun.position.x, 1);
    gunner->RenderHelper->SetState(State::WALK);
    EXPECT_EQ(gun.position.x, 0);
}

TEST_F(FiguresTest, AFieldGunsGunnerFiresWithItAndSilencesItByDying) {
    DefineWeapon(Id::ARTILLERY, 1, 3).hitSpeed = 1;
    Define(Id::ARTILLERY_CONTROLLER);
    const Unit gun = Enemy(Id::ARTILLERY, ViewX());
    // The cast to a reference throws if the prefab is of another kind, which ends the test here.
    auto& figure = dynamic_cast<ArtilleryPrefabCtrl&>(*gun->RenderHelper->prefabInstance);
    gun->StartSequence(figure._InstantiateArtilleryController());
    Wait(1);
    // The newest live unit, which is the gunner that the sequence has just brought in.
    const Unit gunner = Scene().enemyUnitsPooler.LiveUnits().back();
    ASSERT_GT(gunner->currentPositionX, gun->currentPositionX);

    const Unit target = User(DUMMY, ViewX() - 1);
    ASSERT_TRUE(WaitUntil([&] { return DamageOf(target) == 1; }));
    EXPECT_EQ(gunner->RenderHelper->GetCurrentState(), State::ATTACK);
    gunner->Kill();
    // Time enough for about three more shots, so unchanged damage means that the gun has stopped.
    Wait(3);
    EXPECT_EQ(DamageOf(target), 1);
}

TEST_F(FiguresTest, AFigureComesOutOfItsPoolLikeNew) {
    Define(Id::SOLDIER).destroyAfterKill = false;
    Define(Id::MG_TOWER).destroyAfterKill = false;
    const Unit soldier = User(Id::SOLDIER, ViewX());
    const Unit tower = Enemy(Id::MG_TOWER, ViewX());
    const SheetPlane& plane = PlaneOf(soldier);
    const SceneItemPrefabCtrl& figure = *tower->RenderHelper->prefabInstance;
    soldier->Kill();
    tower->Kill();
    // Waits until the soldier has half faded and the tower has switched to its destroyed look, so
    // that there is something to undo.
    ASSERT_TRUE(WaitUntil([&] { return plane.color.a < 0.5f; }));
    ASSERT_FALSE(figure.Armature->IsEnabled());
    ClearField();

    // Without the same plane and figure the checks below would pass on new objects and prove
    // nothing about reuse.
    ASSERT_EQ(&PlaneOf(Enemy(Id::SOLDIER, ViewX())), &plane);
    ASSERT_EQ(Enemy(Id::MG_TOWER, ViewX())->RenderHelper->prefabInstance, &figure);
    Wait(1);
    EXPECT_EQ(plane.color, WHITE);
    // The plane served the player's soldier before, so the sheet has to change with the army.
    EXPECT_EQ(plane.Sheet().name, "rifleman_enemy");
    EXPECT_EQ(plane.CurrentSet().name, "Idle");
    EXPECT_TRUE(figure.Armature->IsRunning());
    EXPECT_FALSE(figure.DestroyedStateSprite->IsRunning());
}

TEST_F(FiguresTest, WhatHappensOutOfViewShowsWhenTheViewGetsThere) {
    Define(Id::BUNKER);
    Define(Id::ARTILLERY_CONTROLLER);
    const Unit bunker = Enemy(Id::BUNKER, ViewX() + 12);
    Wait(1);
    const SceneItemPrefabCtrl& figure = *bunker->RenderHelper->prefabInstance;
    // The figure rests out of view, but the battle goes on there: the bunker already has its
    // gunner.
    EXPECT_FALSE(figure.IsRunning());
    ASSERT_EQ(Scene().GetEnemyUnitCount(Id::ARTILLERY_CONTROLLER), 1);

    bunker->Kill();
    EXPECT_EQ(Scene().GetEnemyUnitCount(Id::ARTILLERY_CONTROLLER), 0);
    // The bunker died unseen. Moving it into view must start the destroyed look that could not be
    // shown before.
    bunker->SetPosition({ViewX(), 0, 0});
    Step();
    EXPECT_TRUE(figure.DestroyedStateSprite->IsRunning());
    EXPECT_EQ(figure.Armature->ClipName(), "Destroy");
}

// A figure is in the scene only while an edge of it is in view, also when its unit comes out of the pool again off
// the view, which shows the figure's container as it is taken out.
TEST_F(FiguresTest, AFigureIsInTheSceneOnlyWhileAnEdgeOfItIsInView) {
    Define(Id::SOLDIER);
    const Unit soldier = Enemy(Id::SOLDIER, ViewX() + 12);
    const GameObject* container = soldier->RenderHelper->RenderContainer;
    std::vector<bool> shown;
    // Twelve units to either side are out of view, and 0 is its middle.
    for (const float x : {12.f, 0.f, -12.f}) {
        soldier->SetPosition({ViewX() + x, 0, 0});
        Step();
        shown.push_back(container->IsActiveSelf());
    }
    EXPECT_THAT(shown, testing::ElementsAre(false, true, false));

    ClearField();
    const Unit again = Enemy(Id::SOLDIER, ViewX() + 12);
    ASSERT_EQ(again->RenderHelper->RenderContainer, container);
    // Still shown right after it is taken out; the next step hides it.
    ASSERT_TRUE(container->IsActiveSelf());
    Step();
    EXPECT_FALSE(container->IsActiveSelf());
}

TEST_F(FiguresTest, AllSheetsOfBothArmiesAreDrawnInOneBatch) {
    // The field's own batches are the base, so that all the figures together may add one at the
    // most.
    const size_t emptyField = engine->BuildDrawList().batches.size();
    for (const int itemId : {Id::SOLDIER, Id::OFFICER, Id::MACHINEGUNGUY, Id::FLAMETHROWER, Id::STROMTROOPER,
                             Id::GRANADE_INFANTRY, Id::SPY_GIRL}) {
        Define(itemId);
        // The odd ones are enemies, which makes three for each army and brings in the sheets of
        // both.
        for (int i = 0; i < 6; ++i) Place(itemId, ViewX(), i % 2)->RenderHelper->SetState(State::WALK);
    }
    Step();
    EXPECT_LE(engine->BuildDrawList().batches.size(), emptyField + 1);
}

}  // namespace
}  // namespace tarnholt
