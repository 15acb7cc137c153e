/*
 * Checks the scenery of a battle: parallax layers, rain, birds, leaves, smoke and the props in
 * trenches. Tests either move the camera through PanTo and compare positions or rendered pixels,
 * or load missions and look up the resulting objects by name under the stage's art. Background and
 * Dynamics look up the background shown at that moment, so they stay right when a mission replaces
 * it.
 */
#include "battle/ambience/ambient_items.h"
#include "battle/ambience/scenery.h"
#include "battle/ambience/trench_item_ctrl.h"
#include "battle/camera/camera_controller.h"
#include "battle/stage/waypoints_helper_ctrl.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "support/battle_test.h"

namespace tarnholt {
namespace {

class AmbienceTest : public BattleTest {
protected:
    static StageItemBgPrefabCtrl& Background() { return *StageItemBgPrefabCtrl::shown; }
    static DynamicsHelperCtrl& Dynamics() { return *Background().dynamicsHelper; }

    // Raises the pan event by hand, because the camera is moved directly and not by a finger. This
    // also allows places far outside the stage, such as 70.
    static void PanTo(float x) {
        Camera::main->Object().position.x = x;
        CameraController::instance->OnUpdateScenePan.Raise();
    }
};

TEST_F(AmbienceTest, LayersAndRainFollowAPan) {
    StartMission();
    Dynamics().StartRain();
    PanTo(4);
    for (const ParallaxLayerCtrl* layer : Background().ParallaxLayers) {
        // The layer lags behind the camera in proportion to its relativeVelocity. At 0.25, for
        // example, it would lag by 1 and stand at 3.
        EXPECT_FLOAT_EQ(4 - layer->Object().position.x, 4 * layer->relativeVelocity);
    }
    EXPECT_FLOAT_EQ(Stage().Art->Find("RainItem")->position.x, 4);
}

TEST_F(AmbienceTest, EveryBackgroundFillsTheScreenAtAnyShapeAndPlace) {
    Camera& probe = Root().Instantiate("Probe", [](GameObject& object) -> Camera& {
        Camera& camera = object.Add<Camera>();
        camera.targetSize = PixelSize{320, 240};
        // Whatever the background fails to cover keeps this pure green, which isGap then finds.
        camera.background = Color::Hex(0x00ff00);
        return camera;
    });
    // The tallest view, 4:3, holds those of all wider screens. The margin is for the camera's shake.
    probe.orthographicSize = 2.5f;
    for (const auto& background : BackgroundTemplates()) {
        Battle().ActivateStageItemBG(background.name);
        for (const float x : {-4.f, 3.2f, 70.f}) {
            PanTo(x);
            probe.Object().MoveTo({x, 1.2f});
            const Bitmap picture = probe.Render();
            // Pure green passes with 255 > 0 + 0 + 20, while white fails with 255 against 530, so
            // bright or grey artwork does not count as a gap.
            const auto isGap = [](const Pixel& pixel) { return pixel.g > pixel.r + pixel.b + 20; };
            EXPECT_EQ(std::ranges::count_if(picture.Pixels(), isGap), 0) << background.name << " at " << x;
        }
    }
}

TEST_F(AmbienceTest, BirdsFreezeInAPauseAndLeaveAtTheFarEnd) {
    StartMission();
    ASSERT_TRUE(WaitUntil([] { return Stage().Art->Find("BirdItem") != nullptr; }, 15));
    const Handle<GameObject> bird = Stage().Art->Find("BirdItem");
    Battle().Pause(true);
    const Vec3 pausedAt = bird->position;
    Step(10);
    EXPECT_EQ(bird->position, pausedAt);

    Battle().Pause(false);
    float lastX = pausedAt.x;
    EXPECT_TRUE(WaitUntil(
        [&] {
            // The handle turns false once the bird is gone, so the last position has to be noted
            // while it still exists.
            if (bird) lastX = bird->position.x;
            return !bird;
        },
        60));
    // The absolute value allows for flight in either direction.
    EXPECT_GT(std::abs(lastX - pausedAt.x), Path().EndPoint.x - Path().StartPoint.x - 1);
}

TEST_F(AmbienceTest, RainComesInSomeMissionsAndKeepsTheLeavesAway) {
    StartMission();
    Dynamics().smokePoints.clear();
    int rainy = 0;
    for (int mission = 0; mission < 200; ++mission) {
        Dynamics().UnloadMission();
        // The objects of the last mission are gone only after a step, and leftovers would spoil
        // the searches below.
        Step();
        ASSERT_FALSE(Stage().Art->GetInChildren<RainItemCtrl>());
        // Loading may switch these flags off, so both are set again for each round. Afterwards
        // enableRain tells whether this mission got its rain.
        Dynamics().enableRain = Dynamics().enableWind = true;
        Dynamics().OnMissionLoaded();
        ASSERT_EQ(Stage().Art->Find("RainItem") != nullptr, Dynamics().enableRain);
        ASSERT_EQ(Stage().Art->Find("LeafItem") != nullptr, Dynamics().enableWind && !Dynamics().enableRain);
        ASSERT_FALSE(Stage().Art->Find("SmokeItem")) << "no smoke without a place for it";
        rainy += Dynamics().enableRain;
    }
    // Rain is expected in about 3 of 10 missions, and anything from 35 to 85 in 200 passes.
    EXPECT_NEAR(rainy, 60, 25);
}

TEST_F(AmbienceTest, TheCampaignHasTrenchesAndABossFightRoadblocks) {
    for (const bool isBossFight : {false, true}) {
        isBossFight ? StartBossFight() : StartMission();
        // One prop carries both containers, and the kind of battle decides which of them is
        // active.
        const TrenchItemCtrl* prop = Stage().Art->GetInChildren<TrenchItemCtrl>();
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->TrenchContainer->IsActiveSelf(), !isBossFight);
        EXPECT_EQ(prop->RoadblockContainer->IsActiveSelf(), isBossFight);
    }
}

}  // namespace
}  // namespace tarnholt
