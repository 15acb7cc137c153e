/*
 * Loads a baked atlas in two stages. The constructor reads the data file and gives each set its
 * rectangle; the texture is decoded and cut only when Unpack first runs, directly or through
 * GetFrame. The cut frames are cached in the order of spriteGroup.spriteSets, so that list must
 * keep its order afterwards.
 */
#include "battle/figures/sheets/sprite_sheet.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/base/content_error.h"
#include "engine/platform/assets.h"
#include "engine/render/bitmap_packer.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

std::string PathIn(std::string_view atlas, std::string_view file) { return fmt::format("sheets/{}/{}", atlas, file); }

SpriteSheet::Frame CutFrame(const Bitmap& texture, const SpriteSet& set, int frame, std::string spriteName) {
    // ReadGroup checks each number alone, so a set at 0.9 with a width of 0.2 gets this far and is
    // clipped here.
    const Rect shares = set.FrameRect(frame).Intersection(UNIT_RECT);
    const Vec2 size = texture.Size();
    // Shares count up from the bottom and pixel rows down from the top. In a texture 400 high,
    // shares from 0.5 to 0.75 start at row (1 - 0.75) * 400 = 100.
    const PixelSize corner = glm::round(Vec2{shares.min.x, 1 - shares.max.y} * size);
    const Bitmap cell = texture.Cropped(corner, glm::max(glm::round(shares.Size() * size), 1.f));

    // A transparent rim keeps the edges smooth between pixels.
    const Rect kept = OpaqueBounds(cell).Grown({1, 1});
    const Rect quad = set.Quad();
    const Affine cellToSheet = Affine::Between({{}, cell.Size()}, {quad.At({0, 1}), quad.At({1, 0})});
    // Trimming moves the origin: if kept.min is (5, 3), the sprite's pixel (0, 0) is the cell's
    // (5, 3), and the translation puts it back.
    return {&SpriteLibrary::instance->DefineBitmap(std::move(spriteName), cell.Cropped(kept.min, kept.Size())),
            cellToSheet * Affine::Translation(kept.min)};
}

}  // namespace

std::string SpriteSheet::NameOf(std::string_view figure, std::string_view army) {
    return fmt::format("{}_{}", figure, army);
}

bool SpriteSheet::IsBaked(std::string_view figure, std::string_view army) {
    return Assets::instance->Exists(PathIn(NameOf(figure, army), DATA_FILE));
}

SpriteGroup SpriteSheet::ReadGroup(const Json& atlasData) {
    atlasData.Require("name").RequireString();
    SpriteGroup group = SpriteGroup::Read(atlasData.Require("spriteGroup"));

    const auto& numbers = atlasData.Require("packedRects").RequireItems();
    if (numbers.size() < 4 * group.spriteSets.size()) atlasData["packedRects"].Fail("expected 4 numbers for each set");
    // The rectangles are shares of the texture.
    const auto share = [&](size_t at) {
        const float value = numbers[at].RequireFloat();
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(value >= 0 && value <= 1)) numbers[at].Fail("expected a share of the texture, from 0 to 1");
        return value;
    };
    const auto pair = [&](size_t at) { return Vec2{share(at), share(at + 1)}; };
    for (size_t i = 0; i < group.spriteSets.size(); ++i) {
        // Set 1 takes numbers 4 to 7: the corner from 4 and 5, the size from 6 and 7.
        group.spriteSets[i].rect = Rect::FromSize(pair(4 * i), pair(4 * i + 2));
    }
    return group;
}

SpriteSheet::SpriteSheet(std::string atlasName)
    : name(std::move(atlasName)), spriteGroup(ReadGroup(Assets::instance->ReadJson(PathIn(name, DATA_FILE)))) {}

const SpriteSheet::Frame& SpriteSheet::GetFrame(const SpriteSet& set, int frame) const {
    Unpack();
    // The index comes from the address, so `set` must be an element of this sheet's own list, not
    // a copy.
    return _frames[&set - spriteGroup.spriteSets.data()][frame];
}

void SpriteSheet::Unpack() const {
    if (!_frames.empty()) return;
    const auto texture = Bitmap::Decode(Assets::instance->ReadText(PathIn(name, TEXTURE_FILE)));
    // Nothing is cached yet at this point, so a later call tries the texture again.
    if (!texture) throw ContentError(PathIn(name, TEXTURE_FILE) + ": not a picture");
    for (const SpriteSet& set : spriteGroup.spriteSets) {
        std::vector<Frame>& frames = _frames.emplace_back();
        for (int frame = 0; frame < set.frames; ++frame) {
            frames.push_back(CutFrame(*texture, set, frame, PathIn(name, fmt::format("{}_{}", set.name, frame))));
        }
    }
}

}  // namespace tarnholt
