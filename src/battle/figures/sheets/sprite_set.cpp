/*
 * Reads and writes the description of baked animations, and turns its pixel values into the units
 * and texture shares used for drawing. The JSON constructor checks the counts first, since later
 * code divides by them and indexes with them, and then _InitPositions derives the points for each
 * frame. Those points are not saved, because the parameters they come from are. The grid's
 * rectangle is not saved with the set either.
 */
#include "battle/figures/sheets/sprite_set.h"

#include <algorithm>
#include <utility>

#include "engine/storage/json.h"

namespace tarnholt {
namespace {

int RequirePositive(const Json& data, std::string_view key) {
    const int value = data.Require(key).RequireInt();
    if (value < 1) data[key].Fail("expected at least 1");
    return value;
}

}  // namespace

Rect GridCell(const Rect& grid, int cellsPerLine, int lines, int index) {
    const Vec2 size = grid.Size() / Vec2(cellsPerLine, lines);
    const Vec2 cell(index % cellsPerLine, lines - 1 - index / cellsPerLine);
    return Rect::FromSize(grid.min + cell * size, size);
}

SpriteSet::SpriteSet(const Json& data)
    : name(data.Require("name").RequireString()),
      originalWidth(data.Require("originalWidth").RequireInt()),
      originalHeight(data.Require("originalHeight").RequireInt()),
      posX(data.Require("posX").RequireInt()),
      posY(data.Require("posY").RequireInt()),
      width(RequirePositive(data, "width")),
      height(RequirePositive(data, "height")),
      frames(RequirePositive(data, "frames")),
      rows(RequirePositive(data, "rows")),
      columns(RequirePositive(data, "columns")),
      fps(static_cast<float>(data.Require("fps").RequireInt())) {
    // Saturating, so that huge values in the file cannot overflow into a small product and fail a
    // good frame count or pass a bad one.
    if (frames > SaturatingMultiply(rows, columns)) data["frames"].Fail("more frames than the grid has cells");
    if (fps < 0) data["fps"].Fail("expected at least 0");
    for (const Json& value : data.Require("parameters").RequireItems()) parameters.push_back(value.RequireFloat());
    // Whole groups of 7 are counted: for 2 frames, 13 values give 1 and fail, while 14 or more
    // pass and any surplus is not used.
    if (std::ssize(parameters) / PARAMETERS_PER_FRAME < frames) data["parameters"].Fail("expected 7 for each frame");
    _InitPositions();
}

Json SpriteSet::GetJsonData() const {
    return Json::Object({{"name", name},
                         {"originalWidth", originalWidth},
                         {"originalHeight", originalHeight},
                         {"posX", posX},
                         {"posY", posY},
                         {"width", width},
                         {"height", height},
                         {"frames", frames},
                         {"rows", rows},
                         {"columns", columns},
                         {"fps", ToInt(fps)},
                         {"parameters", Json::Array({parameters.begin(), parameters.end()})}});
}

// A crop at (60, 20) of 80 by 150 pixels in a frame of 200 by 200 starts at (-40, -80) from the
// middle, so the quad starts at (-0.4, -0.8) and measures 0.8 by 1.5 units.
Rect SpriteSet::Quad() const {
    const Vec2 corner = Vec2(posX, posY) - Vec2(originalWidth, originalHeight) / 2.f;
    return Rect::FromSize(corner / PIXELS_PER_UNIT, Vec2(width, height) / PIXELS_PER_UNIT);
}

Rect SpriteSet::FrameRect(int frame) const {
    const Rect cell = GridCell(rect, rows, columns, frame);
    const Vec2 margin(spacing);
    // The margin is taken as a share of the cell, so it still fits after the atlas has been scaled
    // down. A width of 90 makes a cell of 100 pixels, and 5% comes off at the left and at the
    // right.
    return cell.Grown(-cell.Size() * margin / (Vec2(width, height) + 2.f * margin));
}

// Appends, so it may run only once for a set, after originalWidth is known and parameters holds 7
// values for each frame.
void SpriteSet::_InitPositions() {
    // Frames are square, so half the width is the middle on both axes.
    const auto point = [middle = Vec2(originalWidth) / 2.f](const float* pixel) {
        return (Vec2{pixel[0], pixel[1]} - middle) / PIXELS_PER_UNIT;
    };
    for (size_t frame = 0; std::cmp_less(frame, frames); ++frame) {
        const float* values = &parameters[frame * PARAMETERS_PER_FRAME];
        maskPositions.push_back(point(values));
        maskRotations.push_back(values[2]);
        gunPointPositions.push_back(point(values + 3));
        headPositions.push_back(point(values + 5));
    }
}

SpriteGroup SpriteGroup::Read(const Json& data) {
    SpriteGroup group(data.Require("name").RequireString());
    for (const Json& set : data.Require("spriteSets").RequireItems()) group.spriteSets.emplace_back(set);
    // SheetPlane falls back to the first set when nothing is playing, so a group that is read must
    // have one.
    if (group.spriteSets.empty()) data["spriteSets"].Fail("expected at least one set");
    return group;
}

void SpriteGroup::AddSpriteSet(std::string setName, std::vector<Bitmap> textures, int numberOfRows, float fps,
                               std::vector<float> parameters) {
    spriteSets.emplace_back(std::move(setName), std::move(textures), numberOfRows, fps, std::move(parameters)).Pack();
}

// Of two sets with the same name the first is found. The pointer leads into spriteSets and is lost
// when a set is added, because the vector may move its contents.
const SpriteSet* SpriteGroup::Find(std::string_view setName) const {
    const auto found = std::ranges::find(spriteSets, setName, &SpriteSet::name);
    return found == spriteSets.end() ? nullptr : &*found;
}

Json SpriteGroup::GetJsonData() const {
    Json sets = Json::Array();
    for (const SpriteSet& set : spriteSets) sets.Add(set.GetJsonData());
    return Json::Object({{"name", name}, {"spriteSets", sets}});
}

}  // namespace tarnholt
