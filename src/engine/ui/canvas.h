#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Makes its object a layer of user interface over the world: a rectangle of at least 800 x 450 units that covers the
/// screen, growing in whichever direction the screen is larger. Canvases are not nested, moved or scaled.
class Canvas : public Component {
public:
    static constexpr Vec2 DESIGN_SIZE{800, 450};

    explicit Canvas(int order = 1000) : sortingOrder(order) {}

    /// Higher canvases are drawn later and take pointers first. See also Renderer::sortingOrder.
    int sortingOrder;

    /// The running canvases, lowest first.
    static std::vector<Canvas*> All();

    /// All canvases share one space: canvas units from the middle of the screen, y up.
    static float PixelsPerUnit();
    static Vec2 Size();
    static Affine ToScreen();
    static Vec2 ToScreen(Vec2 point) { return ToScreen().Apply(point); }
    static Vec2 FromScreen(Vec2 pixel) { return ToScreen().Inverse().Apply(pixel); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarnholt
