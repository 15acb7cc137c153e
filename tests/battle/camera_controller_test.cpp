/*
 * Drives the battle camera with simulated fingers and checks the visible rectangle, covering the
 * opening glide, taps, drags with coasting, the soft ends of the stage, item dragging, shakes and
 * pauses. Drag and Tap perform whole gestures, while Touch sends one event at a time so that a
 * test can look at the view in mid-gesture. Pixels become units by dividing by 200.
 */
#include "battle/camera/camera_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "support/battle_test.h"

namespace tarnholt {
namespace {

using Type = InputEvent::Type;

/// A battle on a screen of 1280 x 720, at 200 pixels to the unit, with a bar of controls below y 640.
class CameraTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameObject& canvas = Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        canvas.AddChild("Bar").SpanWidth(0, 0, 50).Add<Blocker>();
        StartMission();
        // Lets the opening glide finish, so that tests start from a view at rest.
        Wait(1);
    }

    static CameraController& Controller() { return *CameraController::instance; }
    static Rect View() { return Camera::main->VisibleRect(); }

    void Touch(Type type, float x, float y = 500) {
        Input::instance->Post({.type = type, .position = {x, y}});
        Step();
    }
};

TEST_F(CameraTest, TheBattleOpensBeyondThePlayersEndAndGlidesIn) {
    Battle().RestartMission();
    Battle().OnMissionLoaded();
    EXPECT_NEAR(View().min.x, Stage().CameraClampLeft.x - 0.5f, 0.01f);
    Wait(1);
    EXPECT_NEAR(View().min.x, Stage().CameraClampLeft.x, 0.01f);
    EXPECT_NEAR(View().min.y, -0.9f, 0.001f);
    EXPECT_NEAR(View().Size().x, 6.4f, 0.001f);
}

TEST_F(CameraTest, AShortMoveIsATapAndALongOneCarriesTheGroundAlong) {
    std::vector<Vec3> taps;
    Controller().OnTapGround.Connect(&Root(), [&taps](const CameraEvent& tap) { taps.push_back(tap.point); });
    const float left = View().min.x;
    // 30 pixels are still a tap. The tap after it lands on the bar, which blocks it, so one tap is
    // counted in all.
    Drag({640, 500}, {610, 500});
    Tap({640, 700});
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(View().min.x, left);

    Touch(Type::POINTER_DOWN, 1000);
    Touch(Type::POINTER_MOVE, 950);
    // The first 50 pixels only turn the touch into a drag. From there 950 to 550 is 400 pixels, or
    // 2 units, and the next 20 pixels add 0.1.
    Touch(Type::POINTER_MOVE, 550);
    EXPECT_NEAR(View().min.x, left + 2, 0.01f);
    Touch(Type::POINTER_MOVE, 530);
    Touch(Type::POINTER_UP, 530);
    Wait(3);
    EXPECT_NEAR(View().min.x, left + 2.1f + 1.5f, 0.1f) << "it coasts until it has slowed to 0.05 a frame";
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(CameraTest, AnEndIsPulledOnlyALittleIntoViewAndGlidesOutWhereverTheFingerLifts) {
    int timesStopped = 0;
    Controller().OnCameraReachedRight.Connect(&Root(), [&timesStopped] { ++timesStopped; });
    // Repeated swipes bring the view to the right end, wherever it began.
    for (int swipe = 0; swipe < 4; ++swipe) Drag({1200, 500}, {100, 500});
    Touch(Type::POINTER_DOWN, 1000);
    Touch(Type::POINTER_MOVE, 900);
    // 600 pixels would be 3 units, but the view gives way by no more than 0.5 beyond the clamp.
    Touch(Type::POINTER_MOVE, 300);
    EXPECT_NEAR(View().max.x, Stage().CameraClampRight.x + 0.5f, 0.01f);
    EXPECT_GT(timesStopped, 0);

    // The finger lifts over the bar, and the view must still glide back.
    Touch(Type::POINTER_MOVE, 300, 700);
    Touch(Type::POINTER_UP, 300, 700);
    Wait(0.5);
    EXPECT_NEAR(View().max.x, Stage().CameraClampRight.x, 0.01f);
}

TEST_F(CameraTest, ASelectedItemIsDraggedFromItsButtonInsteadOfTheView) {
    const float left = View().min.x;
    Battle().SetCurrentRagePoints(5);
    Battle().ReadyDragAndDropUnit(Data::SceneItemIDs::GRANADE);
    Tap({200, 700});
    EXPECT_EQ(Battle().currentRagePoints(), 5) << "a tap on the button drops nothing";
    Drag({200, 700}, {800, 500});
    // 800 pixels from the left edge are 4 units into the view.
    EXPECT_NEAR(Battle().GetUserUnits(Data::SceneItemIDs::GRANADE).at(0)->currentPositionX, left + 4, 0.01f);
    EXPECT_EQ(View().min.x, left);
}

TEST_F(CameraTest, OverlappingShakesEndWhereTheyBeganAndAPausedViewStandsStill) {
    const Rect rest = View();
    Controller().ShakeCamera();
    Wait(0.3);
    // Starts while the first shake is still under way. Were the displaced position taken as the
    // place of rest, the view would not end at `rest`.
    Controller().ShakeCamera();
    Wait(0.3);
    EXPECT_NE(View(), rest);

    Battle().Pause(true);
    Step();
    const Rect paused = View();
    Drag({1000, 500}, {200, 500});
    EXPECT_EQ(View(), paused);
    Battle().Pause(false);
    Wait(0.5);
    EXPECT_EQ(View(), rest);
}

}  // namespace
}  // namespace tarnholt
