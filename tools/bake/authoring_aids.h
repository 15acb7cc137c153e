#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tarnholt {

class Sprite;

/// Replaces the pieces of a figure that was put together from objects by plain sprites of the same names.
class ArmatureOptimizer : public Component {
public:
    std::vector<const Sprite*> sprites;
    int orderInLayer = 0;

    void Optimize();
    /// Gives every sprite below the object the order `orderInLayer`.
    void RefreshOrder();
};

/// Joins its object's children with lines, in their order, to show a path while it is laid out.
class DrawGizmoLines : public Renderer {
public:
    DrawGizmoLines() { color = {1, 0.92156863f, 0.015686275f, 1}; }

    void Draw(Painter& painter, const DrawState& state) override;
};

}  // namespace tarnholt
