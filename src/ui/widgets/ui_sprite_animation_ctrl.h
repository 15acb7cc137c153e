#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Image;

/// Plays a sheet of equal tiles, left to right and then downward, on the image of its own object. It follows game time.
class UISpriteAnimationCtrl : public Component {
public:
    int tilesX = 1;
    int tilesY = 1;
    int framesCount = 1;
    float fps = 12;

    Image* image = nullptr;
    int currentFrame = -1;
    double playStartTime = 0;

    void SetFrame(int frame);

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace tarnholt
