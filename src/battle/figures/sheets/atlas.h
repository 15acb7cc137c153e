#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/figures/sheets/sprite_set.h"

namespace tarnholt {

/// The writing side of the atlas format: a group's grids in one texture, and the file that says where they are.
/// SpriteSheet reads it back.
class Atlas {
public:
    static constexpr float maxCompressionAllowed = 0.8f;
    static constexpr int PADDING = 2;
    static constexpr int MAX_SIDE = 2048;

    explicit Atlas(SpriteGroup group) : name(group.name), spriteGroup(std::move(group)) {}

    std::string name;
    SpriteGroup spriteGroup;
    Bitmap texture{{1, 1}};
    /// One for each set that has a grid, in shares of the texture from its lower left.
    std::vector<Rect> packedRects;

    /// Scales the grids down when they do not fit.
    void PackTextures();
    /// Writes both files into the atlas's own folder below that one. Throws a ContentError when the name is not a plain
    /// folder name, or the files cannot be written.
    void Write(const std::filesystem::path& outputFolder) const;
    Json GetJSONData() const;
};

}  // namespace tarnholt
