#include <chrono>

#include "engine/base/content_error.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        SpriteLibrary::instance->DefineSvg("square", [] {
            return R"(<svg viewBox="-50 -100 100 100"><rect x="-50" y="-100" width="100" height="100" fill="#fff"/></svg>)";
        });
    }

    /// Half a unit wide, standing on that point.
    SpriteRenderer& AddSquare(Vec3 position, uint32_t rgb) {
        auto& square = Root().AddChild("square").Add<SpriteRenderer>("square");
        square.Object().position = position;
        square.color = Color::Hex(rgb);
        return square;
    }

    Camera& camera = Root().AddChild("camera").Add<Camera>();
};

TEST_F(DrawingTest, TheWorldIsSortedByOrderThenDepthAndDrawnInOneBatch) {
    AddSquare({0, 0, -1}, 0xff0000);
    AddSquare({0.2f, 0, 0}, 0x00ff00);
    AddSquare({-0.4f, 0, 5}, 0x0000ff).sortingOrder = 1;
    AddSquare({50, 0, 0}, 0xffffff);

    const DrawList& list = engine->BuildDrawList();
    EXPECT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.vertices.size(), 12u);
    const Bitmap picture = engine->Screenshot();
    EXPECT_EQ(picture.At(650, 300), RED);
    EXPECT_EQ(picture.At(720, 300), GREEN);
    EXPECT_EQ(picture.At(600, 300), BLUE);
    EXPECT_EQ(picture.At(650, 370), (Pixel{0, 0, 0, 255}));
}

TEST_F(DrawingTest, ACoveredWorldIsOnlyRehearsedAndThenDrawnAsEver) {
    AddSquare({0, 0, 0}, 0xff0000);
    AddSquare({8, 0, 0}, 0x00ff00);
    camera.covered = true;
    EXPECT_TRUE(engine->BuildDrawList().vertices.empty());
    EXPECT_EQ(Screen::instance->TextureBytes(), 0u);

    camera.covered = false;
    EXPECT_EQ(engine->BuildDrawList().vertices.size(), 4u);
    EXPECT_EQ(engine->Screenshot().At(650, 300), RED);
}

// The frame's time is up before it begins, so nothing new is waited for.
TEST_F(DrawingTest, ArtNotReadyInItsFrameIsLeftOutOrDrawnFromAnotherSizeUntilItIs) {
    SpriteRenderer& square = AddSquare({0, 0, 0}, 0xff0000);
    const auto textureAndCorner = [&] {
        Screen::instance->MarkFrameStart(std::chrono::steady_clock::now() - std::chrono::seconds(1));
        const DrawList& list = engine->BuildDrawList();
        return std::pair{list.batches.at(0).texture, list.vertices.at(0).uv};
    };
    const auto reserved = textureAndCorner();
    EXPECT_EQ(engine->Screenshot().At(650, 300), RED);
    EXPECT_EQ(textureAndCorner(), reserved);

    square.Object().scale = {2, 2};
    EXPECT_EQ(textureAndCorner(), reserved);
    EXPECT_EQ(engine->Screenshot().At(700, 250), RED);
    EXPECT_NE(textureAndCorner(), reserved);
    // A few small pictures take less than a square page of the largest side would.
    EXPECT_LT(Screen::instance->TextureBytes(), size_t{4096} * 4096 * sizeof(Pixel));
}

TEST_F(DrawingTest, ACanvasClipsAndFillsOverTheWorld) {
    AddSquare({0, -0.25f, 0}, 0xff0000);
    GameObject& canvas = Root().AddChild("canvas");
    canvas.Add<Canvas>();
    GameObject& clip = canvas.AddChild("clip").Place(Anchor::CENTER, {}, {50, 20});
    clip.clipsChildren = true;
    clip.AddChild("bar").Place(Anchor::CENTER, {}, {50, 50}).Add<Image>(Color::Hex(0x00ff00)).fillAmount = 0.5f;

    const Bitmap picture = engine->Screenshot();
    EXPECT_EQ(picture.At(630, 360), GREEN);
    EXPECT_EQ(picture.At(650, 360), RED);
    EXPECT_EQ(picture.At(630, 330), RED);
}

TEST_F(DrawingTest, ARenderedPictureKeepsItsTransparencyThroughPng) {
    camera.targetSize = {72, 72};
    camera.background = BLACK.WithAlpha(0);
    AddSquare({0, 0, 0}, 0xff0000).Object().alpha = 0.5f;

    const auto picture = Bitmap::Decode(camera.Render().EncodePng());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(36, 30), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(picture->At(36, 40).a, 0);
}

TEST_F(DrawingTest, AMissingOrTruncatedSpriteIsAContentError) {
    SpriteLibrary::instance->DefineSvg("cut", [] { return R"(<svg viewBox="0 0 9 9"><rect)"; });
    EXPECT_THROW(SpriteLibrary::instance->Get("cut"), ContentError);
    EXPECT_THROW(SpriteLibrary::instance->Get("nothing"), ContentError);
}

}  // namespace
}  // namespace tarnholt
