#pragma once

#include "engine/render/renderer.h"

namespace tarnholt {

/// Stands on the campaign map's list, and has the pictures of the sets in and around the view rasterised in the
/// background. Each takes longer than a frame, which would be felt as the map scrolls.
class SetPictureLoader : public Renderer {
public:
    void Draw(Painter& painter, const DrawState& state) override;
};

}  // namespace tarnholt
