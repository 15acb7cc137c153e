#include "battle/figures/sheets/sprite_sheet.h"

#include <fmt/core.h>

#include "engine/storage/json.h"

namespace tarnholt {

std::string SpriteSheet::NameOf(std::string_view figure, std::string_view army) {
    return fmt::format("{}_{}", figure, army);
}

SpriteGroup SpriteSheet::ReadGroup(const Json& atlasData) {
    atlasData.Require("name").RequireString();
    SpriteGroup group = SpriteGroup::Read(atlasData.Require("spriteGroup"));

    const auto& numbers = atlasData.Require("packedRects").RequireItems();
    if (numbers.size() < 4 * group.spriteSets.size()) atlasData["packedRects"].Fail("expected 4 numbers for each set");
    const auto pair = [&](size_t at) { return Vec2{numbers[at].RequireFloat(), numbers[at + 1].RequireFloat()}; };
    for (size_t i = 0; i < group.spriteSets.size(); ++i) {
        group.spriteSets[i].rect = Rect::FromSize(pair(4 * i), pair(4 * i + 2));
    }
    return group;
}

}  // namespace tarnholt
