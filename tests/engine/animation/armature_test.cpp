/*
 * Poses a one-armed lever and measures where its bones end up, which is how clips, fades,
 * mirroring and aiming are checked without looking at pictures. ReadRig turns the JSON into the
 * Rig that the Armature plays. The RigTest cases stay with the document itself: how an extension
 * is merged into it, and how faults are reported.
 */
#include "engine/animation/armature.h"

#include <gmock/gmock.h>

#include "engine/animation/rig_library.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "support/content_errors.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

// Bones are numbered in the order of the document. There 400 units make one unit of the world, and
// y points down.
constexpr int ARM = 0;
constexpr int TIP = 1;
constexpr float CLOSE = 0.02f;

/// An arm one unit long, hinged one unit above the ground.
constexpr const char* LEVER = R"({
    "bones": {"arm": {"at": [0, -400], "sprite": "infantry/rifle"}, "tip": {"parent": "arm", "at": [400, 0]}},
    "poses": {"level": {}, "down": {"arm": 90}},
    "clips": {
        "Swing": {"duration": 2, "loop": true, "keys": [{"at": 0, "pose": "level"}, {"at": 0.5, "pose": "down"}]},
        "Drop": {"duration": 1, "keys": [{"at": 0, "pose": "level"}, {"at": 1, "pose": "down"}]},
        "Hang": {"loop": true, "keys": [{"at": 0, "pose": {"arm": 450}}]},
        "Turn": {"duration": 4, "loop": true, "spin": {"arm": 360}}}})";

class ArmatureTest : public EngineTest {
protected:
    /// Degrees below the horizontal.
    float Dip() const { return -AngleOf(Vec2(armature.BonePosition(TIP) - armature.BonePosition(ARM))); }

    Rig rig = ReadRig("lever", Json::Parse(LEVER));
    Armature& armature = Root().AddChild("Lever").Add<Armature>(rig, "player");
};

TEST_F(ArmatureTest, ClipsLoopHoldAndSpinWithoutBeingDrawn) {
    // Key times are fractions of the duration. Swing lasts 2 s, so 1.75 s is 0.875, three quarters
    // of the way from "down" at 0.5 back to "level" at the loop's end: 90 * 0.25 = 22.5. Drop
    // holds its last key. Turn is 1.5 s into its second round: 360 * 1.5 / 4 = 135.
    const struct {
        const char* clip;
        double seconds;
        float dip;
    } cases[] = {{"Swing", 0.5, 45}, {"Swing", 1.75, 22.5f}, {"Swing", 3, 90}, {"Drop", 5.5, 90}, {"Turn", 5.5, 135}};
    for (const auto& [clip, seconds, dip] : cases) {
        armature.Stop();
        armature.Play(clip);
        Wait(seconds);
        EXPECT_NEAR(Dip(), dip, 2) << clip << " after " << seconds;
    }
}

TEST_F(ArmatureTest, FadesTheShortWayRoundAndKeepsItsStrideThroughAnUnseenStop) {
    armature.Play("Swing");
    Wait(0.5);
    armature.Play("Hang", Armature::REPEAT, 1);
    armature.Play("Swing", Armature::REPEAT, 1);
    // Swing goes on from 0.5 s and reaches 2 s, the level start of its loop. Begun anew it would
    // stand at 1.5 s, with a dip of 45.
    Wait(1.5);
    EXPECT_NEAR(Dip(), 0, 3);

    armature.Play("Hang", Armature::REPEAT, 1);
    Wait(0.5);
    // Half way from 0 to 450, which is the same direction as 90. The long way round would give
    // 225.
    EXPECT_NEAR(Dip(), 45, 3);
}

TEST_F(ArmatureTest, AMirroredFigureAimsAtItsTarget) {
    armature.Object().scale = {-1, 1};
    armature.Object().position = {5, 0, 0};
    // The hinge is at (5, 1), so the target lies (-4, -3) away at a distance of 5, and the arm of
    // length 1 ends (-0.8, -0.6) from the hinge.
    armature.AimBone(ARM, {1, -2});
    EXPECT_NEAR(armature.BonePosition(TIP).x, 5 - 0.8f, CLOSE);
    EXPECT_NEAR(armature.BonePosition(TIP).y, 1 - 0.6f, CLOSE);
}

TEST_F(ArmatureTest, IsDrawnForAsLongAsAnyOfItIsInView) {
    const float edge = Root().AddChild("Camera").Add<Camera>().VisibleRect().min.x;
    armature.Object().position.x = edge - 0.3f;
    EXPECT_EQ(engine->BuildDrawList().vertices.size(), 4u);
    // The tip bone is still half a unit inside the view, but it has no sprite: what counts is the
    // extent of the picture.
    armature.Object().position.x = edge - 0.5f;
    EXPECT_TRUE(engine->BuildDrawList().vertices.empty());
}

TEST(RigTest, AnExtensionChangesOnlyWhatItNames) {
    Json document = Json::Parse(LEVER);
    // Objects are merged member by member, so "down" keeps its 90 although that was written as a
    // bare number, and Drop keeps its keys. A null removes the entry. "further" inherits the move
    // from "down" and replaces just the angle.
    ExtendFigureDocument(document, Json::Parse(R"({
        "poses": {"down": {"arm": {"move": [7, 0]}}, "further": {"from": "down", "arm": 120}},
        "clips": {"Drop": {"duration": 3}, "Turn": null}})"));
    const Rig rig = ReadRig("longer", document);

    EXPECT_EQ(rig.poses.at("down")[ARM].angle, 90);
    EXPECT_EQ(rig.poses.at("further")[ARM].angle, 120);
    EXPECT_EQ(rig.poses.at("further")[ARM].position, Vec2(7, -400));
    EXPECT_EQ(rig.FindClip("Drop")->duration, 3);
    EXPECT_EQ(rig.FindClip("Drop")->keys.size(), 2u);
    EXPECT_EQ(rig.FindClip("Turn"), nullptr);
}

TEST(RigTest, AFaultIsRefusedWithItsPlace) {
    // A parent must be listed before its children, and key times must not go backwards. The
    // message begins with the name given to Json::Parse, not with that of the rig.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"hand": {"parent": "arm"}, "arm": {}}})", "bones.hand.parent"},
        {R"({"poses": {"idle": {"tail": 3}}})", "poses.idle.tail"},
        {R"({"poses": {"a": {"from": "b"}, "b": {"from": "a"}}})", "circle"},
        {R"({"clips": {"Run": {"duration": 0}}})", "clips.Run.duration"},
        {R"({"clips": {"Run": {"keys": [{"at": 0, "pose": "gone"}]}}})", "keys[0].pose"},
        {R"({"clips": {"Run": {"keys": [{"at": 0.5, "pose": {}}, {"at": 0.2, "pose": {}}]}}})", "keys[1].at"},
    };
    for (const auto& [text, place] : cases) {
        const Json document = Json::Parse(text, "bad.json");
        EXPECT_THAT(ContentErrorOf([&] { ReadRig("bad", document); }),
                    testing::AllOf(testing::StartsWith("bad.json"), testing::HasSubstr(place)));
    }
}

}  // namespace
}  // namespace tarnholt
