#pragma once

#include <string>
#include <string_view>

#include "battle/figures/sheets/sprite_set.h"

namespace tarnholt {

class Sprite;

/// A baked figure in one army's look, ready to play.
struct SpriteSheet {
    /// Figures are baked this much larger than they stand in the world, so that they are as sharp as skeletons.
    static constexpr float MAGNIFICATION = 2;
    static constexpr std::string_view TEXTURE_FILE = "Texture.png";
    static constexpr std::string_view DATA_FILE = "TextureData.json";

    /// The name of the atlas, and of its folder.
    static std::string NameOf(std::string_view figure, std::string_view army);
    /// Reads an atlas file's group and gives each set its rectangle. Throws a ContentError that names the file and key.
    static SpriteGroup ReadGroup(const Json& atlasData);

    SpriteGroup spriteGroup;
    const Sprite* texture = nullptr;
    /// The gas mask is not baked in; null for a figure that wears none.
    const Sprite* mask = nullptr;
    /// Units of the sheet to one of the mask's art units.
    float maskScale = 1;
};

}  // namespace tarnholt
