/*
 * Fits the orthographic camera to the screen at creation and after each resize, so that the
 * visible width stays at targetWidth design pixels.
 */
#include "battle/camera/scale_width_camera.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace tarnholt {

namespace {

constexpr float CAMERA_Z = -10;

}  // namespace

void ScaleWidthCamera::OnCreate() {
    _Fit();
    Screen::instance->OnResized.Connect(this, &ScaleWidthCamera::_Fit);
}

void ScaleWidthCamera::_Fit() {
    const Vec2 screen = Screen::instance->Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    // With a width of 640, a 1280 x 720 screen gives 360 design pixels, and at 100 pixels to the
    // unit an orthographicSize of 1.8.
    const float designHeight = std::nearbyint(static_cast<float>(targetWidth) / screen.x * screen.y);
    MainCamera->orthographicSize = designHeight / pixelsToUnits * 0.5f;
    Vec3& position = MainCamera->Object().position;
    // Only x is kept. For a size of 1.8, y becomes 0.9 and the lower edge of the view lies at
    // -0.9.
    position = {position.x, MainCamera->orthographicSize * 0.5f, CAMERA_Z};
}

}  // namespace tarnholt
