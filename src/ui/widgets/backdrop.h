#pragma once

#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace tarnholt {

class Sprite;

/// Fills its object's rectangle with one of the battlefields, under a slowly drifting sky, at any aspect ratio.
class Backdrop : public Renderer {
public:
    /// The landscape's name in art/scenery.
    explicit Backdrop(std::string_view landscape = "farmland");

    /// Canvas units by which the land is moved to the right.
    float shift = 0;
    /// Ends the view just inside the dark foreground, which leaves more of the ground to stand on.
    bool cutsForeground = false;

    void Draw(Painter& painter, const DrawState& state) override;

private:
    std::vector<const Sprite*> _layers;
};

/// The game's name over its ribbon, 400 x 102 units.
GameObject& AddLogo(GameObject& parent);

}  // namespace tarnholt
