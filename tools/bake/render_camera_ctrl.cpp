/*
 * Sets up a camera that draws frames at twice their size, shrinks the picture, and maps world
 * points to pixels of the smaller frame.
 */
#include "bake/render_camera_ctrl.h"

#include "battle/figures/sheets/sprite_sheet.h"

namespace tarnholt {
namespace {

/// Turning a piece blurs it a little. Drawing larger and averaging down hides that.
constexpr int SUPERSAMPLING = 2;
constexpr float FRAME_PIXELS_PER_UNIT = SpriteSet::PIXELS_PER_UNIT * SpriteSheet::MAGNIFICATION;

}  // namespace

RenderCameraCtrl& RenderCameraCtrl::AddTo(GameObject& object) {
    auto& renderCamera = object.Add<RenderCameraCtrl>();
    renderCamera.camera = &object.Add<Camera>();
    renderCamera.camera->targetSize = PixelSize(FRAME_SIZE * SUPERSAMPLING);
    renderCamera.camera->orthographicSize = FRAME_SIZE / FRAME_PIXELS_PER_UNIT / 2;
    renderCamera.camera->background = BLACK.WithAlpha(0);
    return renderCamera;
}

// 600 pixels a side come down to 300 here.
Bitmap RenderCameraCtrl::Render() const { return camera->Render().Resized(PixelSize(FRAME_SIZE)); }

Vec2 RenderCameraCtrl::ToFrame(Vec2 world) const {
    const Vec2 pixel = camera->WorldToScreen(world) / Vec2(SUPERSAMPLING);
    // Screen y runs down from the top while a frame's runs up: 100 becomes 300 - 100 = 200.
    return {pixel.x, FRAME_SIZE - pixel.y};
}

}  // namespace tarnholt
