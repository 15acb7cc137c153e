#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace tarnholt {

class Json;

/// A cell of a grid with y up, counted left to right and top to bottom.
Rect GridCell(const Rect& grid, int cellsPerLine, int lines, int index);

/// One animation laid out as a grid of frames, all cropped alike. Its pixel coordinates count from the lower left.
struct SpriteSet {
    static constexpr float PIXELS_PER_UNIT = 100;
    /// The transparent margin around a frame inside its cell.
    static constexpr int spacing = 5;
    /// Mask x, y and rotation, gun point x and y, head point x and y.
    static constexpr int PARAMETERS_PER_FRAME = 7;

    /// From rendered frames.
    SpriteSet(std::string setName, std::vector<Bitmap> renderedFrames, int numberOfRows, float framesPerSecond,
              std::vector<float> frameParameters);
    /// From its object in an atlas file. Throws a ContentError that names the file and the key.
    explicit SpriteSet(const Json& data);

    std::string name;
    /// The size of a frame as it was rendered, and the crop inside it.
    int originalWidth = 0;
    int originalHeight = 0;
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int frames = 0;
    /// Frames side by side on one line of the grid, and the number of lines.
    int rows = 2;
    int columns = 2;
    float fps = 12;
    std::vector<float> parameters;
    /// For each frame, in units from the middle of the uncropped frame; degrees counter-clockwise.
    std::vector<Vec2> maskPositions;
    std::vector<float> maskRotations;
    std::vector<Vec2> gunPointPositions;
    std::vector<Vec2> headPositions;
    /// The grid inside the atlas, in shares of its size.
    Rect rect;

    /// Only while baking: the frames, of which an empty one is missing, and their grid.
    std::vector<Bitmap> textures;
    std::optional<Bitmap> packedTexture;

    void Pack();
    Json GetJsonData() const;

    /// Where the crop lies, in units from the middle of the uncropped frame.
    Rect Quad() const;
    /// A frame inside the atlas, without its margin, in shares of the atlas's size.
    Rect FrameRect(int frame) const;

private:
    void _InitPositions();
    Rect _CalculateContainingRect() const;
};

/// The animations of one baked figure.
struct SpriteGroup {
    explicit SpriteGroup(std::string groupName) : name(std::move(groupName)) {}
    static SpriteGroup Read(const Json& data);

    std::string name;
    std::vector<SpriteSet> spriteSets;

    /// Builds the set and packs it.
    void AddSpriteSet(std::string setName, std::vector<Bitmap> textures, int numberOfRows, float fps,
                      std::vector<float> parameters);
    const SpriteSet* Find(std::string_view setName) const;
    Json GetJsonData() const;
};

}  // namespace tarnholt
