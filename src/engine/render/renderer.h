#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Painter;

/// Where and how opaque an object is in the frame being drawn.
struct DrawState {
    /// From the object's local units (y up) to pixels.
    Affine toScreen;
    /// The product of its own and its ancestors' alpha.
    float alpha = 1;
};

/// A component that draws. Any renderer can stand in the world or under a canvas.
///
/// The world is drawn by rising sortingOrder, then from far to near (falling z), then in tree order. A canvas draws in
/// tree order. Frames may go undrawn, so Draw must change nothing that the rules can see.
class Renderer : public Component {
public:
    Color color;
    /// In the world only. What has a higher order than a canvas is drawn over that canvas.
    int sortingOrder = 0;
    /// In the world only: how far to either side of its origin it can draw, in world units. A renderer that states it
    /// is dropped before the sort while it is out of view.
    float reach = std::numeric_limits<float>::infinity();

    virtual void Draw(Painter& painter, const DrawState& state) = 0;
    /// Whether Draw may run on another thread while other renderers draw: it changes nothing but what is its own, and
    /// reaches pictures and letters only through the painter. A big battle's world is drawn so, in parts at once.
    virtual bool DrawsOnAnyThread() const { return false; }
};

}  // namespace tarnholt
