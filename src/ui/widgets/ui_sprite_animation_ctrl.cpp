/*
 * Picks a frame from the time elapsed since creation and moves the image's uvRect to its tile.
 */
#include "ui/widgets/ui_sprite_animation_ctrl.h"

#include "engine/ui/image.h"

namespace tarnholt {

void UISpriteAnimationCtrl::OnCreate() {
    image = Object().Get<Image>();
    playStartTime = Time::Now();
}

void UISpriteAnimationCtrl::Update() {
    if (image && image->sprite && framesCount > 1) SetFrame(ToInt((Time::Now() - playStartTime) * fps) % framesCount);
}

void UISpriteAnimationCtrl::SetFrame(int frame) {
    if (frame == currentFrame) return;
    const Vec2 tile = 1.f / Vec2(tilesX, tilesY);
    // Rows count from the bottom here: on a 4 by 2 sheet, frame 5 is column 1, row 0.
    image->uvRect = Rect::FromSize(Vec2(frame % tilesX, tilesY - 1 - frame / tilesX) * tile, tile);
    currentFrame = frame;
}

}  // namespace tarnholt
