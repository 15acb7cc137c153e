/*
 * Runs particle emitters and trails for set times and reads the result from the draw list, turning
 * each quad back into a place in the world. Styles are written as JSON fragments, and most
 * expected values follow from birth time, lifetime and speed. As places within an area are random,
 * such tests compare one drawing with another instead of with fixed numbers.
 */
#include "engine/animation/particle_emitter.h"
#include "engine/animation/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/storage/json.h"
#include "engine/ui/canvas.h"
#include "support/content_errors.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

class ParticlesTest : public EngineTest {
protected:
    ParticlesTest() {
        Root().AddChild("Camera").Add<Camera>();
        SpriteLibrary::instance->DefineSvg("dot", [] {
            return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="-4 -4 8 8"><circle r="3"/></svg>)";
        });
    }

    // The fields are JSON members without the braces and must not be empty, because a comma stands
    // before them. The name puff.json is what error messages begin with.
    static ParticleStyle Style(const std::string& fields) {
        return ParticleStyle::Read(Json::Parse(R"({"sprite": "dot", )" + fields + "}", "puff.json"));
    }

    ParticleEmitter& Emit(const std::string& fields) {
        return Root().AddChild("Emitter").Add<ParticleEmitter>(
            std::make_shared<ParticleSet>(std::vector{Style(fields)}));
    }

    /// The middle of every quad on the screen, in the world.
    std::vector<Vec2> Drawn() {
        const auto& vertices = engine->BuildDrawList().vertices;
        std::vector<Vec2> centres;
        // A quad has four vertices in a row, and 0 and 2 are opposite corners, so their mean is
        // the middle even when the quad is turned.
        for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
            centres.push_back(Camera::main->ScreenToWorld((vertices[i].position + vertices[i + 2].position) / 2.f));
        }
        return centres;
    }

    struct Quad {
        Vec2 centre;
        float width = 0;
        int alpha = 0;
    };
    /// The one quad on the screen: its middle in the world, its width in pixels and its opacity.
    Quad DrawnQuad() {
        const auto& vertices = engine->BuildDrawList().vertices;
        if (vertices.size() != 4) {
            ADD_FAILURE() << vertices.size() << " vertices";
            return {};
        }
        return {Camera::main->ScreenToWorld((vertices[0].position + vertices[2].position) / 2.f),
                Length(vertices[1].position - vertices[0].position), vertices[0].color.a};
    }
};

TEST_F(ParticlesTest, ABurstEndsAndPlaysAgainWhenItsObjectIsReused) {
    // Born at 0.2 s and gone at 0.7 s, so the looks at 0.1, 0.3 and 0.8 s find none, five and
    // none. Switching the object off and on starts the delay again and draws new places.
    GameObject& object = Emit(R"("count": 5, "delay": 0.2, "life": 0.5, "area": [1, 1])").Object();
    Wait(0.1);
    EXPECT_TRUE(Drawn().empty());
    Wait(0.2);
    const std::vector<Vec2> first = Drawn();
    EXPECT_EQ(first.size(), 5);
    // Drawing twice without a step in between must not move anything.
    EXPECT_EQ(Drawn(), first);
    Wait(0.5);
    EXPECT_TRUE(Drawn().empty());

    object.SetActive(false);
    object.SetActive(true);
    Wait(0.3);
    EXPECT_EQ(Drawn().size(), 5);
    EXPECT_NE(Drawn(), first);
}

// Such a particle, like a stain on the ground, is drawn again from where it was last put while nothing moves it.
TEST_F(ParticlesTest, AParticleAtRestFollowsItsObjectItsColourAndItsCurves) {
    // The values of a curve are spread evenly over the life. At 1 s of 4 the size is 0.75 and at 2
    // s it is 1, a ratio of 1.33; from there it stays. The opacity falls from 0.5 at 2 s to 0.375
    // at 2.5 s, about 32 steps of 255.
    ParticleEmitter& emitter = Emit(R"("life": 4, "area": [1, 1], "grow": [0.5, 1, 1], "alpha": [1, 0])");
    GameObject& object = emitter.Object();
    Wait(1);
    const Quad growing = DrawnQuad();
    Wait(1);
    const Quad grown = DrawnQuad();
    EXPECT_GT(grown.width, growing.width * 1.2f);
    EXPECT_EQ(grown.centre, growing.centre);
    Wait(0.5);
    const Quad fading = DrawnQuad();
    EXPECT_EQ(fading.width, grown.width);
    EXPECT_LT(fading.alpha, grown.alpha - 20);

    object.position.x += 1;
    EXPECT_NEAR(DrawnQuad().centre.x, fading.centre.x + 1, 0.01f);
    object.rotation = 180;
    const Vec2 turned = DrawnQuad().centre;
    // The object now stands at x = 1, so a particle that was at 1 + c is found at 1 - c.
    EXPECT_NEAR(turned.x, 1 - fading.centre.x, 0.01f) << "turned, its place is mirrored";
    const int shown = DrawnQuad().alpha;
    object.alpha = 0.5f;
    EXPECT_NEAR(DrawnQuad().alpha, shown / 2, 2);
    emitter.color = WHITE.WithAlpha(0);
    EXPECT_TRUE(Drawn().empty());

    // The colour has to return first, as DrawnQuad fails when nothing is drawn.
    emitter.color = WHITE;
    object.SetActive(false);
    object.SetActive(true);
    Wait(2.5);
    EXPECT_NE(DrawnQuad().centre, turned) << "played again, it is born somewhere else";
}

TEST_F(ParticlesTest, FacingLeftMirrorsTheThrowAndLeavesGravityDown) {
    Emit(R"("life": 2, "angle": 30, "speed": 2, "gravity": 1)").Object().rotation = 180;
    Wait(1);
    ASSERT_EQ(Drawn().size(), 1);
    // After 1 s: x = -2 * cos 30° = -1.73, and y = 2 * sin 30° - 1 / 2 = 0.5. Gravity mirrored
    // along with the throw would not show in x, but a full turn of the picture would make y
    // negative.
    EXPECT_NEAR(Drawn()[0].x, -1.73f, 0.04f);
    EXPECT_NEAR(Drawn()[0].y, 0.5f, 0.04f);
}

TEST_F(ParticlesTest, UnderACanvasTheObjectsScaleSetsTheSizeOfTheEffect) {
    GameObject& canvas = Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    GameObject& preview = Emit(R"("life": 1, "at": [1, 0.5])").Object();
    preview.SetParent(canvas);
    preview.scale = {100, 100};
    Step();
    ASSERT_EQ(Drawn().size(), 1);
    // The offset [1, 0.5] times the scale of 100 is the point (100, 50) of the canvas. The
    // comparison is made in pixels, so the world position goes back to the screen.
    EXPECT_LT(Length(Camera::main->WorldToScreen(Drawn()[0]) - Canvas::ToScreen().Apply(Vec2{100, 50})), 0.5f);
}

TEST_F(ParticlesTest, StartValuesReachOnlyParticlesBornAfterwards) {
    ParticleEmitter& emitter = Emit(R"("count": 4, "span": 1, "loop": true, "life": 0.1)");
    emitter.Object().position.x = 5;
    emitter.SetStartSpeed(-3);
    emitter.SetStartLifetime(2);
    Wait(2.9);
    emitter.SetStartLifetime(0);
    Wait(1);
    // Four are born per second and live 2 s, so at 3.9 s those born between 1.9 and 2.9 s are
    // left. Aged 1 to 2 s, they have drifted from x = 5 to between 2 and -1. Later ones have no
    // lifetime and never show, and a second on the last of the four is gone.
    EXPECT_EQ(Drawn().size(), 4) << "they drift into view from an emitter that is outside it";
    Wait(1);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticlesTest, ATrailStaysWhereItsObjectPassedAndThenFades) {
    GameObject& shell = Root().AddChild("Shell");
    shell.Add<TrailRenderer>(
        TrailStyle::Read(Json::Parse(R"({"sprite": "dot", "life": 1, "spacing": 0.25, "width": 0.01})")));
    for (int frame = 0; frame < 3; ++frame) {
        shell.position.x += 0.5f;
        Step();
    }
    const std::vector<Vec2> puffs = Drawn();
    // The trail starts where the object is in the first frame, at 0.5, not at 0. From there to 1.5
    // a spacing of 0.25 gives 0.5, 0.75, 1, 1.25 and 1.5, more than one puff per frame.
    ASSERT_EQ(puffs.size(), 5);
    EXPECT_NEAR(puffs.front().x, 0.5f, 0.01f);
    EXPECT_NEAR(puffs.back().x, 1.5f, 0.01f);
    Wait(1.1);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticlesTest, AFaultyStyleIsRefusedWithItsPlace) {
    // Style adds the sprite, so a case is wrong in one respect: no life, a range upside down, a
    // count of 0, a loop without a span, an empty curve or an unreadable colour, which is named
    // with its index.
    const std::pair<std::string, std::string> faults[] = {
        {R"("count": 1)", "life"},
        {R"("life": [2, 1])", "life"},
        {R"("life": 1, "count": 0)", "count"},
        {R"("life": 1, "loop": true)", "span"},
        {R"("life": 1, "grow": [])", "grow"},
        {R"("life": 1, "color": ["red"])", "color[0]"},
    };
    for (const auto& fault : faults) {
        const std::string message = ContentErrorOf([&] { Style(fault.first); });
        EXPECT_TRUE(message.starts_with("puff.json") && message.find(fault.second) != std::string::npos) << message;
    }
}

}  // namespace
}  // namespace tarnholt
