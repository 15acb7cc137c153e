/*
 * Builds a set from rendered frames and lays them out as one grid. The constructor takes over the
 * frames and derives the counts and points; Pack then crops the frames alike, so that the figure
 * does not shift from one to the next, and pastes them into packedTexture.
 */
#include "battle/figures/sheets/sprite_set.h"
#include "engine/render/bitmap_packer.h"

namespace tarnholt {

// Members are set up in the order of their declaration, and columns relies on frames and rows
// coming before it. The division rounds up: 7 frames with 3 on a line need (7 + 2) / 3 = 3 lines.
SpriteSet::SpriteSet(std::string setName, std::vector<Bitmap> renderedFrames, int numberOfRows, float framesPerSecond,
                     std::vector<float> frameParameters)
    : name(std::move(setName)),
      frames(static_cast<int>(renderedFrames.size())),
      rows(numberOfRows),
      columns((frames + rows - 1) / rows),
      fps(framesPerSecond),
      parameters(std::move(frameParameters)),
      textures(std::move(renderedFrames)) {
    if (!textures.empty()) {
        originalWidth = textures[0].Width();
        originalHeight = textures[0].Height();
    }
    // Fills missing values with zeros and drops surplus ones, since _InitPositions reads 7 for
    // each frame.
    parameters.resize(textures.size() * PARAMETERS_PER_FRAME);
    _InitPositions();
}

void SpriteSet::Pack() {
    if (textures.empty() || textures[0].Pixels().empty()) return;

    const Rect crop = _CalculateContainingRect();
    posX = ToInt(crop.min.x);
    posY = ToInt(crop.min.y);
    width = ToInt(crop.Size().x);
    height = ToInt(crop.Size().y);

    const PixelSize size{width, height};
    const PixelSize cellSize = size + 2 * spacing;
    packedTexture = Bitmap(cellSize * PixelSize{rows, columns});
    int cell = 0;
    for (const Bitmap& frame : textures) {
        if (frame.Pixels().empty()) continue;
        // Bitmaps count from the top, posY from the bottom: with 200 rows, posY 20 and height 150,
        // the crop starts at row 30.
        const Bitmap cropped = frame.Cropped({posX, frame.Height() - posY - height}, size);
        packedTexture->Paste(cropped, PixelSize{cell % rows, cell / rows} * cellSize + spacing);
        ++cell;
    }
}

Rect SpriteSet::_CalculateContainingRect() const {
    std::optional<Rect> all;
    for (const Bitmap& frame : textures) {
        const Rect opaque = OpaqueBounds(frame);
        if (!opaque.IsEmpty()) all = all ? all->Union(opaque) : opaque;
    }
    // A set with nothing in it keeps one transparent pixel.
    if (!all) return UNIT_RECT;
    return Rect::FromSize({all->min.x, static_cast<float>(originalHeight) - all->max.y}, all->Size());
}

}  // namespace tarnholt
