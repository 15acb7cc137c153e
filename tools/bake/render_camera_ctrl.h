#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"

namespace tarnholt {

/// Takes the frames of a bake: square pictures of what stands around its object, on nothing.
class RenderCameraCtrl : public Component {
public:
    static inline Handle<RenderCameraCtrl> instance;
    /// The side of a frame in pixels.
    static constexpr int FRAME_SIZE = 300;

    Camera* camera = nullptr;

    /// Adds the camera too.
    static RenderCameraCtrl& AddTo(GameObject& object);

    Bitmap Render() const;
    /// A point of the world in a frame's pixels, from its lower left.
    Vec2 ToFrame(Vec2 world) const;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
