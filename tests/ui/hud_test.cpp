/*
 * Plays battles through the overlay window and checks its buttons, timers, speech bubbles and
 * crates against the state of the battle. A test normally calls Enter, which closes the main menu,
 * loads a mission and waits for the loading window to go; after that the overlay's instance can be
 * used. Input is given as clicks by name or as swipes and taps in screen pixels, while game time
 * moves on through steps and waits. Several tests stop the refill of courage or pause the battle,
 * so that a change in a value has a single cause.
 */
#include "battle/camera/camera_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "ui/hud/dialogue_component_ctrl.h"
#include "ui/hud/game_overlay_window_ctrl.h"
#include "ui/hud/item_button_ctrl.h"
#include "ui/hud/money_bonus_item_tap_point_ctrl.h"
#include "ui/hud/trench_action_button_ctrl.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {
namespace {

using namespace Data::SceneItemIDs;
using Data::BoosterPackItemIDs::SHIELD;

class HudTest : public UiTest {
protected:
    static GameOverlayWindowCtrl& Hud() { return *GameOverlayWindowCtrl::instance; }
    static const Data::SceneItemData& Item(int itemId) { return *Items::instance->GetSceneItemById(itemId); }
    // Swipes and taps work in screen pixels while controls are laid out on the canvas, hence the
    // conversion. The control has to be showing, since it is dereferenced at once.
    static Vec2 PixelOf(std::string_view name) { return Canvas::ToScreen(Shown(name)->WorldRect().Center()); }

    void Enter(int mission = 5) {
        MainMenuWindowCtrl::instance->Close();
        Battle().LoadCampaign(mission);
        AwaitBattle();
    }

    // Steps until the loading window has closed, then lets one more second pass before the test
    // acts.
    void AwaitBattle() {
        while (IsOpen("MissionLoadingWindow")) Step();
        Wait(1);
    }

    // Twice the price leaves enough for a second throw, so a refusal cannot be put down to missing
    // rage. The buttons are refreshed by hand after the points are set.
    void GiveRage() {
        Battle().SetCurrentRagePoints(2 * Item(GRANADE).cost.cost);
        Hud().RefreshItemButtons();
    }

    // The callback steps the game while the drag is played, so the overlay reacts during the
    // movement and not just at its end.
    void Swipe(Vec2 from, Vec2 to) {
        PlayDrag(from, to, 20, [this] { Step(); });
    }

    // The key is only posted here; settling gives the game the time to act on it.
    void PressBack() {
        Input::instance->Post({.type = InputEvent::Type::KEY, .key = Key::BACK});
        Settle();
    }
};

TEST_F(HudTest, AButtonWaitsForItsPriceAndItsPreparation) {
    Enter();
    const ItemButtonCtrl& button = *Hud().GetItemButton(SOLDIER);
    // The refill would soon supply the single point that is missing below, and the button would
    // become active.
    Battle().StopRefillMoney();
    Battle().SetCurrentCouragePoints(Item(SOLDIER).cost.cost - 1);
    Hud().RefreshItemButtons();
    EXPECT_FALSE(button.isActive);

    // Three prices would pay for both clicks, so it is the preparation that holds the second one
    // back and leaves one soldier.
    Battle().SetCurrentCouragePoints(3 * Item(SOLDIER).cost.cost);
    Hud().RefreshItemButtons();
    Click("ItemButton_56");
    Click("ItemButton_56");
    EXPECT_EQ(Battle().GetUserUnitCount(SOLDIER), 1);

    // A whole preparation time passes during the pause and must not count; the same wait has to be
    // made again after it.
    Battle().Pause(true);
    Wait(Item(SOLDIER).prepareTime);
    EXPECT_FALSE(button.isActive);
    Battle().Pause(false);
    Wait(Item(SOLDIER).prepareTime);
    Click("ItemButton_56");
    EXPECT_EQ(Battle().GetUserUnitCount(SOLDIER), 2);
}

TEST_F(HudTest, ADraggedItemLandsInsideTheDrawnCircleAndNowhereBeyond) {
    Enter();
    GiveRage();
    const int rage = Battle().currentRagePoints();
    const float camera = Camera::main->Object().position.x;
    Click("ItemButton_195");
    // Read while the circle is on display, because the first swipe makes it disappear.
    const Vec2 rim = Canvas::ToScreen(Shown("RangeCircle")->WorldRect().At(Anchor::RIGHT));

    // Released 3 pixels outside the rim, the drag costs nothing; released 3 pixels inside it, the
    // next one costs one price. The pair pins the drawn edge to the edge that counts.
    Swipe(rim - Vec2(200, 0), rim + Vec2(3, 0));
    EXPECT_EQ(Battle().currentRagePoints(), rage);
    EXPECT_FALSE(Shown("RangeCircle"));

    Swipe(PixelOf("ItemButton_195"), rim - Vec2(3, 0));
    EXPECT_EQ(Battle().currentRagePoints(), rage - Item(GRANADE).cost.cost);
    EXPECT_FALSE(Shown("TargetItem"));
    // Neither drag may have moved the camera along with the item.
    EXPECT_EQ(Camera::main->Object().position.x, camera);
}

TEST_F(HudTest, TheMaskIsOfferedOnlyWhileItIsNeeded) {
    Enter();
    EXPECT_FALSE(Shown("ItemButton_68"));
    // Noted before the mask's button appears, because that must not push the soldier's button away
    // from under a finger.
    const Vec2 soldierButton = PixelOf("ItemButton_56");
    Battle().OnGasAttackStarted(true);
    Wait(1);
    EXPECT_EQ(PixelOf("ItemButton_56"), soldierButton);
    Click("ItemButton_68");
    EXPECT_TRUE(Battle().isMaskActivatedUser);
    EXPECT_FALSE(Shown("ItemButton_68"));
}

TEST_F(HudTest, ATrenchThatMustBeHeldTakesNoOrderUntilThen) {
    Enter();
    // The stage is pointed at a copy of its mission with a hold of 3 seconds, which leaves the
    // shared definition unchanged.
    Data::MissionItemData mission = *Stage().missionData;
    mission.holdingTrenches = {3};
    const auto* original = std::exchange(Stage().missionData, &mission);
    Hud().ShowTrenchActionButton(0);
    // This click opens nothing; the button shows the 3 seconds that remain.
    Click("TrenchActionButton_0");
    EXPECT_EQ(TextOf("TrenchActionButton_0/TimerText"), "3");
    EXPECT_FALSE(Stage().IsTrenchOpen(0));

    Wait(3);
    Click("TrenchActionButton_0");
    EXPECT_TRUE(Stage().IsTrenchOpen(0));
    EXPECT_FALSE(Shown("TrenchActionButton_0"));
    EXPECT_EQ(Stage().GetHoldTimeForTrench(0), 0);
    // The copy lives on this function's stack, so the stage must get its own pointer back before
    // the test returns. A check that ends the test early must not be placed between the exchange
    // and this line.
    Stage().missionData = original;
}

TEST_F(HudTest, ATrenchButtonStaysInReachWhenItsTrenchLeavesTheView) {
    Enter(14);
    Hud().ShowTrenchActionButton(0);
    // Two drags of 1100 pixels to the left carry the view past the trench. Its button remains at
    // half size and still takes the order.
    for (int i = 0; i < 2; ++i) Swipe({1200, 250}, {100, 250});
    EXPECT_EQ(Hud().GetTrenchActionButton(0)->Container->scale.x, 0.5f);
    Click("TrenchActionButton_0");
    EXPECT_TRUE(Stage().IsTrenchOpen(0));
}

TEST_F(HudTest, ATrenchButtonFollowsItsTrenchWhenTheWindowIsResized) {
    Enter();
    Hud().ShowTrenchActionButton(0);
    // One step after a resize has to be enough for the button to stand over its trench again,
    // within 2 pixels across.
    for (const PixelSize size : {PixelSize{900, 720}, PixelSize{2400, 1080}, PixelSize{1280, 720}}) {
        Screen::instance->Resize(size);
        Step();
        const Vec2 trench = Camera::main->WorldToScreen(Stage().WaypointsHelper->Trenches[0]);
        EXPECT_NEAR(PixelOf("TrenchActionButton_0").x, trench.x, 2) << size.x;
    }
}

TEST_F(HudTest, ASupplyCratePaysOnceAndNeverBeyondTheLimit) {
    Enter();
    Battle().StopRefillMoney();
    const int most = Items::instance->GetResourceItem(Data::ResourceIDs::COURAGE)->max;
    // A crate is worth 25. From 0 the result is 25, and a second payment would show as 50; from 10
    // below the limit, 15 of the 25 are lost and the limit is reached exactly.
    for (const auto& [before, after] : {std::pair(0, 25), std::pair(most - 10, most)}) {
        Battle().SetCurrentCouragePoints(before);
        Battle().CreateMoneyBonusItem({Camera::main->Object().position.x, 0.35f, 0}, [] {});
        Wait(1.5);
        // The position is read once, so the second tap strikes the same place whether or not the
        // crate is still there.
        const Vec2 crate = PixelOf("MoneyBonusItemTapPoint");
        for (int i = 0; i < 2; ++i) PlayTap(crate, [this] { Step(); });
        EXPECT_EQ(Battle().currentCouragePoints(), after);
    }
}

TEST_F(HudTest, ABoosterCountsDownOnGameTimeAndThenLeadsToTheShop) {
    Enter();
    LocalStore::instance->AddBoosterCount(SHIELD, 1);
    // One booster was there already, and the label has to follow the store without being told to
    // refresh.
    EXPECT_EQ(TextOf("BoosterPackItem_107/CountText"), "2");
    // Back to a single booster, so the first click uses the last one. The second click comes while
    // its effect is running and must not lead to the shop yet.
    LocalStore::instance->SetBoosterCount(SHIELD, 1);
    Click("BoosterPackItem_107");
    Click("BoosterPackItem_107");
    EXPECT_FALSE(IsOpen("InternalPurchaseWindow"));

    const std::string left = TextOf("BoosterPackItem_107/Timer");
    ASSERT_FALSE(left.empty());
    // The countdown runs on game time, so 3 seconds of pause leave its text as it was.
    Battle().Pause(true);
    Wait(3);
    EXPECT_EQ(TextOf("BoosterPackItem_107/Timer"), left);
    Battle().Pause(false);

    Wait(Items::instance->GetBoosterPackItem(SHIELD)->GetLevelDuration());
    Click("BoosterPackItem_107");
    EXPECT_TRUE(IsOpen("InternalPurchaseWindow"));
}

TEST_F(HudTest, ChatterStaysWholeOnTheScreenAndOffTheControls) {
    Enter(14);
    Hud().ShowTrenchActionButton(0);
    const float trench = Path().Trenches[0].x;
    const float leftEdge = Camera::main->ScreenToWorld({0, 0}).x;
    // The right limit is the edge of the middle container and not of the screen, converted from
    // canvas to pixels and from there to the world.
    const float rightEdge =
        Camera::main->ScreenToWorld({Canvas::ToScreen().Apply(Hud().MiddleContainer->WorldRect()).max.x, 0}).x;
    // A supply crate to be tapped, just behind a speaker, where his bubble would lie.
    Battle().CreateMoneyBonusItem({trench + 0.4f, 0.35f, 0}, [] {});
    Wait(1.5);
    // Two speakers share the spot by the trench, so their bubbles would coincide if neither gave
    // way; the other two stand at the edges, where a bubble would stick out.
    for (const float x : {trench, trench, leftEdge, rightEdge}) Hud().ShowDialogue(*PlaceOwn(SOLDIER, x));
    Wait(0.5);

    const Rect screen = Hud().MiddleContainer->WorldRect();
    // Holds what a bubble must keep clear of: the active controls, the crate, and then the bubbles
    // already checked, so that bubbles are compared with one another too.
    std::vector<Rect> taken;
    for (const GameObject* control : Hud().Controls()) {
        if (control->IsActiveInHierarchy()) taken.push_back(control->WorldRect());
    }
    const auto crates = Hud().MiddleContainer->GetAllInChildren<MoneyBonusItemTapPointCtrl>();
    ASSERT_EQ(crates.size(), 1u);
    taken.push_back(crates[0]->Object().WorldRect());
    const auto bubbles = Hud().MiddleContainer->GetAllInChildren<DialogueComponentCtrl>();
    ASSERT_EQ(bubbles.size(), 4u);
    for (const DialogueComponentCtrl* bubble : bubbles) {
        const Rect box = bubble->Object().WorldRect();
        EXPECT_EQ(box.Intersection(screen), box);
        for (const Rect& other : taken) EXPECT_FALSE(box.Overlaps(other)) << bubble->MessageText->Text();
        taken.push_back(box);
    }
}

TEST_F(HudTest, ABubbleMovesTheLeastThatKeepsItClear) {
    const Rect screen{{0, 0}, {1280, 720}};
    // The button spans 600 to 664 across and 400 to 462 upwards.
    const Rect button = Rect::FromSize({600, 400}, {64, 62});
    // The offset is the shortest move that clears the obstacle, with downward moves left out. A
    // box from 440 rises by 22 to 462. One that ends at 630 goes 30 to the left, although 20 down
    // would be shorter. One that starts at 600 goes 64 to the right, since 82 up and 100 to the
    // left are longer.
    const struct {
        const char* name;
        Rect box;
        Vec2 offset;
    } cases[] = {
        {"in the clear", Rect::FromSize({200, 300}, {140, 40}), {0, 0}},
        {"past the left edge", Rect::FromSize({-50, 300}, {140, 40}), {50, 0}},
        {"past the top", Rect::FromSize({200, 700}, {140, 40}), {0, -20}},
        {"on the button, nearer its top", Rect::FromSize({560, 440}, {140, 40}), {0, 22}},
        {"on the button, nearer its left", Rect::FromSize({490, 380}, {140, 40}), {-30, 0}},
        {"under the button, beside it rather than down on the men", Rect::FromSize({600, 380}, {100, 40}), {64, 0}},
    };
    for (const auto& test : cases) {
        const Vec2 offset = DialogueComponentCtrl::FindRoom(test.box, screen, std::span(&button, 1));
        EXPECT_NEAR(offset.x, test.offset.x, 0.01f) << test.name;
        EXPECT_NEAR(offset.y, test.offset.y, 0.01f) << test.name;
    }
}

TEST_F(HudTest, TheNextBattleInheritsNothing) {
    Enter();
    // From here on the battle is filled with things that belong to it alone: a selected item, a
    // trench button, a bubble, a crate, the timeout overlay and the boss scope.
    GiveRage();
    Click("ItemButton_195");
    Hud().ShowTrenchActionButton(0);
    Hud().ShowDialogue(*PlaceOwn(SOLDIER, Path().StartPoint.x));
    Battle().CreateMoneyBonusItem(Path().StartPoint, [] {});
    Hud().OnTimeout();
    Hud().ShowBossScope();
    // Counted while these are present; the lower count at the end shows that some of their
    // subscriptions to the camera are gone.
    const size_t panListeners = CameraController::instance->OnUpdateScenePan.Count();
    PressBack();
    ASSERT_TRUE(IsOpen("PauseWindow"));
    Click("PauseWindow/MenuButton");

    Enter(3);
    for (const char* name : {"RangeCircle", "DragHint", "TrenchActionButton_0", "DialogueComponent",
                             "MoneyBonusItemTapPoint", "TimeoutCatastropheOverlay", "BossScope", "BoosterPacksPanel"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_LT(CameraController::instance->OnUpdateScenePan.Count(), panListeners);
}

TEST_F(HudTest, TheBossBarFollowsTheBoss) {
    MainMenuWindowCtrl::instance->Close();
    Battle().LoadBoss(554);
    AwaitBattle();
    for (SceneItemBaseCtrl* unit : Battle().enemyUnitsPooler.LiveUnits()) {
        if (!unit->isBoss) continue;
        unit->OnReceiveHit(100.f);
        EXPECT_EQ(TextOf("HealthText"), "Health: " + std::to_string(unit->FullHealth() - 100));
        // One boss is enough. Reaching the end of the loop means that nothing was checked, which
        // has to count as a failure.
        return;
    }
    FAIL() << "there is no boss";
}

TEST_F(HudTest, TheCourageVideoPaysAndCoolsDown) {
    Items::instance->breadByAdsEnabled = false;
    Enter();
    EXPECT_FALSE(Shown("CouragePointsByRewardedAdButton"));
    Items::instance->breadByAdsEnabled = true;
    // The switch is changed before the restart, so the new battle begins with it on.
    Battle().RestartMission();
    AwaitBattle();
    Battle().StopRefillMoney();
    Battle().SetCurrentCouragePoints(0);
    // The numbers are the payments expected so far. The first click pays nothing in 10 seconds,
    // the second pays once within 4, and the third comes too soon after it and adds nothing.
    for (const int videos : {0, 1, 1}) {
        Click("CouragePointsByRewardedAdButton");
        Wait(videos == 0 ? 10 : 4);
        EXPECT_EQ(Battle().currentCouragePoints(), videos * Items::instance->courageRewardedAdRewardCount);
    }
}

TEST_F(HudTest, ALessonWindowPausesAndResumesBeforeItsNextStep) {
    Enter();
    int steps = 0;
    Ui().ShowTutorialWindow("One", "", "swipe_thumb", [&] {
        ++steps;
        // The callback runs after the first window has lifted its pause. It then opens the second
        // window itself, so the battle is paused again until that one is continued.
        EXPECT_FALSE(Battle().isPaused);
        Ui().ShowTutorialWindow("Two", "", "", [&] { ++steps; });
    });
    Settle();
    EXPECT_TRUE(Battle().isPaused);
    EXPECT_TRUE(Shown("SwipeThumb"));
    Click("ContinueButton");
    EXPECT_TRUE(IsOpen("TutorialWindow"));
    EXPECT_FALSE(Shown("SwipeThumb"));
    Click("ContinueButton");
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Battle().isPaused);
}

}  // namespace
}  // namespace tarnholt
