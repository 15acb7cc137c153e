/*
 * Checks that packed sprite sheets read back as they were built, that malformed sheet files are
 * refused with a useful message, and that a failed bake leaves nothing behind. The sheets are made
 * of plain blocks whose red value is the frame number, so a single pixel tells which frame was
 * read. The atlas tests work in memory, while the bake tests need the engine fixture's data
 * folder.
 */
#include "battle/figures/sheets/atlas.h"

#include <gmock/gmock.h>

#include <functional>

#include "bake/sprite_sheet_composer.h"
#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/storage/json.h"
#include "support/content_errors.h"
#include "support/engine_test.h"

namespace tarnholt {
namespace {

using testing::HasSubstr;

/// Frames 100 pixels square, each with a block 40 x 60 at 30, 10 from its lower left, whose red is the frame's number.
void AddBlocks(SpriteGroup& group, const std::string& name, int count) {
    std::vector<Bitmap> frames(count, Bitmap({100, 100}));
    // Paste counts from the top: 30 rows above and 60 of block leave 100 - 30 - 60 = 10 below.
    for (int i = 0; i < count; ++i) frames[i].Paste(Bitmap({40, 60}, {uint8_t(i), 0, 0, 255}), {30, 30});
    group.AddSpriteSet(name, frames, 5, 16, {75, 100, 12, 50, 50, 0, 0});
}

Atlas PackedAtlas(const std::string& name = "blocks") {
    SpriteGroup group(name);
    AddBlocks(group, "Idle", 3);
    AddBlocks(group, "Run", 12);
    Atlas atlas(std::move(group));
    atlas.PackTextures();
    return atlas;
}

TEST(AtlasTest, WhatIsPackedReadsBackFrameForFrame) {
    const Atlas atlas = PackedAtlas();
    // Twelve frames in five columns need three rows. Each cell is the 40 x 60 block with 10 pixels
    // to spare both ways, not the whole 100 x 100 frame.
    EXPECT_EQ(atlas.spriteGroup.Find("Run")->packedTexture->Size(), PixelSize(5 * 50, 3 * 70));

    const SpriteGroup group = SpriteSheet::ReadGroup(Json::Parse(atlas.GetJSONData().Dump()));
    const SpriteSet& run = *group.Find("Run");
    // At 100 pixels to the unit the block measures 0.4 x 0.6. Its middle is at (50, 40) from the
    // lower left, which is (0, -0.1) from the frame's middle.
    EXPECT_NEAR(Length(run.Quad().Size() - Vec2(0.4f, 0.6f)), 0, 1e-5);
    EXPECT_NEAR(Length(run.Quad().Center() - Vec2(0, -0.1f)), 0, 1e-5);
    // Measured from the frame's middle as well: (75 - 50) / 100 = 0.25 and (100 - 50) / 100 = 0.5.
    EXPECT_EQ(run.maskPositions[0], Vec2(0.25f, 0.5f));
    EXPECT_EQ(run.maskRotations[0], 12);

    for (int frame = 0; frame < run.frames; ++frame) {
        // Both points lie less than a pixel inside the block, so a rectangle that is off by one
        // pixel reads a wrong colour.
        for (const Vec2 corner : {Vec2(0.01f, 0.01f), Vec2(0.99f, 0.99f)}) {
            const PixelSize at = run.FrameRect(frame).At(corner) * Vec2(atlas.texture.Size());
            // Texture coordinates count upwards and bitmap rows downwards, hence the turned y.
            EXPECT_EQ(atlas.texture.At(at.x, atlas.texture.Height() - 1 - at.y), (Pixel{uint8_t(frame), 0, 0, 255}));
        }
    }
}

TEST(AtlasTest, GridsShrinkToFitTheLargestTexture) {
    SpriteGroup group("wide");
    // Five frames of 500 pixels in one row come to 2500 before shrinking. The two checks below ask
    // that the result fits, yet wastes less than a tenth of the allowed side.
    group.AddSpriteSet("Run", std::vector(5, Bitmap({500, 8}, {9, 9, 9, 255})), 5, 12, {});
    Atlas atlas(std::move(group));
    atlas.PackTextures();
    EXPECT_LE(atlas.texture.Width(), Atlas::MAX_SIDE);
    EXPECT_GT(atlas.texture.Width(), Atlas::MAX_SIDE * 9 / 10);
}

TEST(AtlasTest, ABadFileIsRefusedWithItsNameAndTheKey) {
    // Pairs the key that the message must name with a change that spoils it. Six frames, for
    // example, are more than the single row made for the three of Idle can hold.
    const std::pair<const char*, std::function<void(Json&, Json&)>> cases[] = {
        {"fps", [](Json&, Json& set) { set.Remove("fps"); }},
        {"rows", [](Json&, Json& set) { set.Set("rows", 0); }},
        {"frames", [](Json&, Json& set) { set.Set("frames", 6); }},
        {"parameters",
         [](Json&, Json& set) {
             set.Set("parameters", Json::Array({1, 2, 3}));
         }},
        {"packedRects",
         [](Json& file, Json&) {
             file.Set("packedRects", Json::Array({0, 0, 1}));
         }},
        {"packedRects",
         [](Json& file, Json&) {
             file.Set("packedRects", Json::Array({0, 1.47e33, 1, 1}));
         }},
    };
    const Atlas atlas = PackedAtlas();
    for (const auto& [key, spoil] : cases) {
        Json file = atlas.GetJSONData();
        Json set = file["spriteGroup"]["spriteSets"].Items()[0];
        spoil(file, set);
        file.Find("spriteGroup")->Set("spriteSets", Json::Array({set}));
        EXPECT_THAT(ContentErrorOf([&] { SpriteSheet::ReadGroup(Json::Parse(file.Dump(), "blocks.json")); }),
                    testing::AllOf(HasSubstr("blocks.json"), HasSubstr(key)));
    }
}

using BakeTest = EngineTest;

TEST_F(BakeTest, ANameCannotLeaveTheOutputFolder) {
    // The second path leads from sheets to dataFolder / "out", the place checked below. An
    // absolute name would replace the folder altogether when the two are joined.
    for (const std::string& name : {std::string("../out"), std::string(".."), (dataFolder / "out").string()}) {
        EXPECT_THROW(PackedAtlas(name).Write(dataFolder / "sheets"), ContentError) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "out"));
}

TEST_F(BakeTest, AFigureWithNoneOfTheAnimationsIsAnError) {
    EXPECT_THAT(ContentErrorOf([&] {
                    BakeFigure("rifleman", false, {{"Swim"}, 2, dataFolder});
                }),
                HasSubstr("rifleman"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "rifleman_player"));
}

}  // namespace
}  // namespace tarnholt
