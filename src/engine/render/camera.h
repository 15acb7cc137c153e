#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Bitmap;

/// An upright orthographic view of the world, centred on its object. Screen points are pixels from the top left.
class Camera : public Component {
public:
    /// The camera of the screen: the one enabled last that has no target of its own.
    static inline Handle<Camera> main;

    /// Half the height of the view, in world units.
    float orthographicSize = 1.8f;
    Color background = BLACK;
    /// When set, the camera draws into a picture of this size, and only through Render.
    std::optional<PixelSize> targetSize;
    /// Set while something opaque, such as a loading window, covers the whole view. Nothing of the world is drawn then;
    /// all of it that could come into view is rehearsed instead, so that its art is ready when it is seen.
    bool covered = false;

    PixelSize ViewSize() const;
    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen().Apply(world); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse().Apply(pixel); }
    /// The part of the world in view.
    Rect VisibleRect() const;

    /// Draws the world, without the canvases, into a new picture.
    Bitmap Render() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarnholt
