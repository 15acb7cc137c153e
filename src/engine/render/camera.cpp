/*
 * Maps the world to pixels, centred on the camera's object, and keeps track of which camera is the
 * main one.
 */
#include "engine/render/camera.h"

#include "engine/render/bitmap.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"

namespace tarnholt {

PixelSize Camera::ViewSize() const { return targetSize ? *targetSize : Screen::instance->Size(); }

Affine Camera::WorldToScreen() const {
    const Vec2 half = Vec2(ViewSize()) / 2.f;
    // A view 720 high with size 1.8 gives 360 / 1.8 = 200 pixels a unit; y is negated below
    // because pixels count downwards.
    const float pixelsPerUnit = half.y / orthographicSize;
    const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
    return Affine::Compose(half - Vec2(Object().WorldPosition()) * scale, 0, scale);
}

Rect Camera::VisibleRect() const { return WorldToScreen().Inverse().Apply(Rect{{}, ViewSize()}); }

Bitmap Camera::Render() const {
    return Screen::instance->Capture(ViewSize(),
                                     [this](Painter& painter) { ScenePainter().PaintWorld(painter, *this); });
}

void Camera::OnEnable() {
    if (!targetSize) main = this;
}

void Camera::OnDisable() {
    // A camera enabled later may have taken over and must stay.
    if (main == this) main = nullptr;
}

}  // namespace tarnholt
