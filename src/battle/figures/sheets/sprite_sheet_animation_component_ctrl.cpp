#include "battle/figures/sheets/sprite_sheet_animation_component_ctrl.h"

#include "battle/figures/sheets/sprite_set.h"
#include "engine/render/painter.h"

namespace tarnholt {

void SpriteSheetAnimationComponentCtrl::SetTextureSheetData(int newTilesX, int newTilesY, int frames,
                                                            float framesPerSecond) {
    tilesX = newTilesX;
    tilesY = newTilesY;
    framesCount = frames;
    fps = framesPerSecond;
    _playStartTime = Time::Now();
}

int SpriteSheetAnimationComponentCtrl::CurrentFrame() const {
    return framesCount > 1 ? ToInt((Time::Now() - _playStartTime) * fps) % framesCount : 0;
}

void SpriteSheetAnimationComponentCtrl::Draw(Painter& painter, const DrawState& state) {
    if (!material || tilesX < 1 || tilesY < 1) return;
    const Rect tile = GridCell(UNIT_RECT, tilesX, tilesY, CurrentFrame());
    // The painter counts a region from its top, and lays that edge along the square's min, which here is the bottom.
    const Rect flipped{{tile.min.x, 1 - tile.min.y}, {tile.max.x, 1 - tile.max.y}};
    const TextureRegion region = painter.Resolve(*material, painter.Density()).Part(flipped);
    painter.DrawRegion(region, Rect::Around({}, {1, 1}), state.toScreen, {color.Faded(state.alpha)});
}

}  // namespace tarnholt
