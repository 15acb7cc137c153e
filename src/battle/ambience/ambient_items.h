#pragma once

#include "battle/ambience/stage_item_bg_prefab_ctrl.h"

namespace tarnholt {

/// A bird that crosses the sky from one end of the path to the other, and then destroys itself.
class BirdItemCtrl : public Component {
public:
    /// The picture, mirrored by direction.
    GameObject* Container = nullptr;
    /// World units a frame.
    float speedMin = 0;
    float speedMax = 0;

    void SetData(bool fromRight);

private:
    void Update() override;

    Vec3 translationVector{};
    bool isFromRight = false;
};

/// Keeps rain or blown leaves in front of the camera.
class RainItemCtrl : public Component {
public:
    void Init();

private:
    void UpdatePosition();

    float initialPositionX = 0;
};

/// Lets something that belongs to the stage, not to a background, slide past like a far layer.
class DistantItemCtrl : public ParallaxLayerCtrl {
private:
    void LateUpdate() override { Object().position.x = Shift(); }
};

}  // namespace tarnholt
