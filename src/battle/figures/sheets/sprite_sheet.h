#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/figures/sheets/sprite_set.h"

namespace tarnholt {

class Sprite;

/// A baked figure in one army's look, read from its atlas in the assets and ready to play.
class SpriteSheet {
public:
    /// Figures are baked this much larger than they stand in the world, so that they are as sharp as skeletons.
    static constexpr float MAGNIFICATION = 2;
    static constexpr std::string_view TEXTURE_FILE = "Texture.png";
    static constexpr std::string_view DATA_FILE = "TextureData.json";

    struct Frame {
        const Sprite* sprite = nullptr;
        /// From the sprite's pixels to the sheet's units.
        Affine toSheet;
    };

    /// The name of the atlas, and of its folder.
    static std::string NameOf(std::string_view figure, std::string_view army);
    static bool IsBaked(std::string_view figure, std::string_view army);
    /// Reads an atlas file's group and gives each set its rectangle. Throws a ContentError that names the file and key.
    static SpriteGroup ReadGroup(const Json& atlasData);

    explicit SpriteSheet(std::string atlasName);

    std::string name;
    SpriteGroup spriteGroup;
    /// The gas mask is not baked in; null for a figure that wears none.
    const Sprite* mask = nullptr;
    /// Units of the sheet to one of the mask's art units.
    float maskScale = 1;

    /// Reads the texture and cuts it into frames, each trimmed to what it shows, unless that is done. Whole atlases are
    /// mostly empty, and a dozen of them would not share one page of video memory, and so not one batch.
    void Unpack() const;
    bool IsUnpacked() const { return !_frames.empty(); }
    /// Unpacks the sheet if need be.
    const Frame& GetFrame(const SpriteSet& set, int frame) const;

private:
    /// For each set of the group.
    mutable std::vector<std::vector<Frame>> _frames;
};

}  // namespace tarnholt
