#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/content_error.h"
#include "engine/base/random.h"
#include "engine/base/worker_pool.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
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
    SpriteRenderer& AddSquare(Vec3 position, uint32_t rgb) { return AddSquareTo(Root(), position, rgb); }
    SpriteRenderer& AddSquareTo(GameObject& parent, Vec3 position, uint32_t rgb, bool active = true) {
        auto& square = parent.AddChild("square", active).Add<SpriteRenderer>("square");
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

TEST_F(DrawingTest, TheDrawOrderRisesWithOrderThenNearnessAndKeepsTheTreeWhereBothTie) {
    struct Square {
        int order;
        float z;
    };
    // Listed in the order of the tree; each is drawn in the colour of its place here.
    const std::vector<Square> squares{{0, 0},  {-2, 0}, {0, -0.f}, {3, -1},  {0, 2.5f},  {0, -3},
                                      {-2, 1}, {0, 0},  {3, -1},   {-1, -1}, {0, -1e-6f}};
    const std::vector<int> drawn{6, 1, 9, 4, 0, 2, 7, 10, 5, 3, 8};
    GameObject& holder = Root().AddChild("holder");
    holder.position.z = 0.5f;
    for (size_t i = 0; i < squares.size(); ++i) {
        SpriteRenderer& square = AddSquareTo(holder, {0, 0, squares[i].z}, static_cast<uint32_t>(i + 1) << 16);
        square.sortingOrder = squares[i].order;
    }

    const DrawList& list = engine->BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 4 * squares.size());
    std::vector<int> seen;
    for (size_t i = 0; i < list.vertices.size(); i += 4) seen.push_back(list.vertices[i].color.r - 1);
    EXPECT_EQ(seen, drawn);
}

// Squares in one place and at one depth: the one that is last in the tree is seen.
TEST_F(DrawingTest, TiesOfDepthFollowTheTreeAsObjectsWakeSleepMoveAndGo) {
    GameObject& front = Root().AddChild("front");
    GameObject& pool = Root().AddChild("pool", false);
    GameObject& red = AddSquareTo(pool, {}, 0xff0000, false).Object();
    SpriteRenderer& greenSquare = AddSquareTo(pool, {}, 0x00ff00, false);
    GameObject& green = greenSquare.Object();
    GameObject& blue = AddSquareTo(pool, {}, 0x0000ff, false).Object();
    const auto seen = [&](size_t squares) {
        EXPECT_EQ(engine->BuildDrawList().vertices.size(), 4 * squares);
        return engine->Screenshot().At(650, 300);
    };
    const Pixel none{0, 0, 0, 255};

    green.SetActive(true);
    EXPECT_EQ(seen(0), none);
    pool.SetActive(true);
    EXPECT_EQ(seen(1), GREEN);
    red.SetActive(true);
    EXPECT_EQ(seen(2), GREEN);
    blue.SetActive(true);
    EXPECT_EQ(seen(3), BLUE);
    blue.SetActive(false);
    EXPECT_EQ(seen(2), GREEN);

    red.SetAsLastSibling();
    EXPECT_EQ(seen(2), RED);
    red.SetSiblingIndex(0);
    EXPECT_EQ(seen(2), GREEN);
    red.SetParent(pool);
    EXPECT_EQ(seen(2), RED);
    EXPECT_EQ(std::vector({green.SiblingIndex(), blue.SiblingIndex(), red.SiblingIndex()}), std::vector({0, 1, 2}));
    red.SetParent(front);
    EXPECT_EQ(seen(2), GREEN);

    greenSquare.SetEnabled(false);
    EXPECT_EQ(seen(1), RED);
    greenSquare.SetEnabled(true);
    EXPECT_EQ(seen(2), GREEN);
    green.Destroy();
    Step();
    EXPECT_EQ(seen(1), RED);
    front.SetActive(false);
    EXPECT_EQ(seen(0), none);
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

// A part drawn on another thread rasterises nothing, which is how a letter comes to be missing from its frame. The
// frame is patient, so that its own letters are ready however slowly the machine rasterises them.
TEST_F(DrawingTest, AWordIsDrawnWholeOrNotAtAll) {
    const TextStyle style{.size = 20, .outline = 0.1f};
    const TextLayout known("AB", style, {}), newer("ABC", style, {});
    const Rect box{{}, {200, 40}};
    size_t knownVertices = 0;
    constexpr bool PATIENT = true;
    Screen::instance->Record(
        {400, 300},
        [&](Painter& painter) {
            known.Draw(painter, box, {}, WHITE);
            DrawList list;
            FoundPictures found;
            Painter part = painter.Part(list, found);
            known.Draw(part, box, {}, WHITE);
            EXPECT_FALSE(part.Missed());
            knownVertices = list.vertices.size();
            newer.Draw(part, box, {}, WHITE);
            EXPECT_TRUE(part.Missed());
            EXPECT_EQ(list.vertices.size(), knownVertices) << "a word without its C";
        },
        PATIENT);
    // Two letters, each over its outline.
    EXPECT_EQ(knownVertices, 4u * 4);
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

TEST_F(DrawingTest, QuadsAndStripsKeepTheirTrianglesInTheOrderDrawnWithinAndAcrossBatches) {
    constexpr int LONG_RUN = 150;
    const Rect square{{}, {10, 10}};
    const std::vector<PaintVertex> strip(5, PaintVertex{{20, 20}, {}, WHITE});
    const DrawList& list = Screen::instance->Record({400, 300}, [&](Painter& painter) {
        painter.FillRect(square, {}, WHITE);
        painter.DrawStrip(painter.Solid(), strip);
        painter.FillRect(square, {}, WHITE);
        painter.SetClip({{}, {200, 300}});
        for (int quad = 0; quad < LONG_RUN; ++quad) painter.FillRect(square, {}, WHITE);
    });

    ASSERT_EQ(list.batches.size(), 2u);
    const std::vector<int> first(list.indices.begin(), list.indices.begin() + list.batches[1].firstIndex);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 5, 6, 7, 6, 7, 8, 9, 10, 11, 9, 11, 12}));
    EXPECT_EQ(list.batches[0].indexCount, 21);
    EXPECT_EQ(list.batches[1].indexCount, 6 * LONG_RUN);
    ASSERT_EQ(list.indices.size(), size_t{21 + 6 * LONG_RUN});
    for (int quad = 0; quad < LONG_RUN; ++quad) {
        const int* indices = &list.indices[21 + 6 * quad];
        const int corner = 4 * quad;
        EXPECT_EQ(std::vector<int>(indices, indices + 6),
                  (std::vector<int>{corner, corner + 1, corner + 2, corner, corner + 2, corner + 3}));
    }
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

template <typename T, typename Allocator>
std::string BytesOf(const std::vector<T, Allocator>& items) {
    std::string bytes(items.size() * sizeof(T), '\0');
    if (!items.empty()) std::memcpy(bytes.data(), items.data(), bytes.size());
    return bytes;
}

// A world too big for one thread is gathered, sorted and drawn in parts at once, and the list is the same to the byte
// as one drawn on one thread: where the walk is divided among many children and within a nest of groups that draw
// themselves too, where many renderers share a rank, where parts meet within a batch and between batches, where a part
// holds a renderer that draws only on the frame's own thread (a label), and where it needs a picture that is not made
// yet, first all of them and then a few.
TEST_F(DrawingTest, AWorldDrawnInPartsIsTheSameToTheByteAsOneDrawnOnOneThread) {
    SpriteLibrary::instance->DefineSvg("ring", [] {
        return R"(<svg viewBox="-50 -100 100 100"><circle cx="0" cy="-50" r="40" fill="none" stroke="#fff"/></svg>)";
    });
    GameObject& crowd = Root().AddChild("crowd");
    std::vector<GameObject*> nest{&AddSquareTo(crowd, {0.5f, 0.5f, 0.2f}, 0x808080).Object()};
    for (int depth = 1; depth < 4; ++depth) {
        nest.push_back(&AddSquareTo(*nest.back(), {0.1f, -0.1f, 0.1f}, 0x404040 * depth).Object());
    }
    nest.back()->alpha = 0.5f;
    Random random(7);
    std::vector<SpriteRenderer*> squares;
    for (int i = 0; i < 3000; ++i) {
        GameObject& parent = i % 4 == 0 ? *nest[static_cast<size_t>(i / 4) % nest.size()] : crowd;
        SpriteRenderer& square =
            AddSquareTo(parent, {random.Float(-4, 4), random.Float(-2, 2), std::round(random.Float(-4, 4)) / 4},
                        0x102030 * (i % 7));
        square.sortingOrder = i % 3;
        // Too large to share an atlas page, so a batch of its own.
        if (i % 500 == 0) square.Object().scale = {6, 6};
        squares.push_back(&square);
    }
    GameObject& sign = crowd.AddChild("sign");
    sign.size = {2, 0.5f};
    sign.Add<Label>("Tarnholt", TextStyle{.size = 0.3f});

    const auto draw = [&](WorkerPool* pool) {
        ScenePainter scenePainter(pool);
        const DrawList& list = Screen::instance->Record(
            Screen::instance->Size(), [&](Painter& painter) { scenePainter.PaintScreen(painter); }, true);
        return std::vector<std::string>{BytesOf(list.vertices), BytesOf(list.indices), BytesOf(list.batches)};
    };
    WorkerPool pool(3);
    for (int frame = 0; frame < 3; ++frame) {
        if (frame == 1) {
            for (size_t i = 0; i < squares.size(); i += 97) squares[i]->sprite = &SpriteLibrary::instance->Get("ring");
        }
        const auto inParts = draw(&pool);
        const auto onOneThread = draw(nullptr);
        ASSERT_GT(onOneThread[2].size(), 3 * sizeof(DrawList::Batch));
        EXPECT_TRUE(inParts == onOneThread) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AMissingOrTruncatedSpriteIsAContentError) {
    SpriteLibrary::instance->DefineSvg("cut", [] { return R"(<svg viewBox="0 0 9 9"><rect)"; });
    EXPECT_THROW(SpriteLibrary::instance->Get("cut"), ContentError);
    EXPECT_THROW(SpriteLibrary::instance->Get("nothing"), ContentError);
}

}  // namespace
}  // namespace tarnholt
