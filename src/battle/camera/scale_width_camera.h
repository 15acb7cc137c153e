#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Camera;

/// Sizes the battle camera so that the same width of the field fills every screen.
class ScaleWidthCamera : public Component {
public:
    Camera* MainCamera = nullptr;
    /// In design pixels.
    int targetWidth = 640;
    float pixelsToUnits = 100;

private:
    void OnCreate() override;
    void _Fit();
};

}  // namespace tarnholt
