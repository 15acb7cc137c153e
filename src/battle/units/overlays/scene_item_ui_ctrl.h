#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// The base of what floats over a unit. Overlays are pooled under the names of their templates.
class SceneItemUICtrl : public Component {
public:
    /// Goes back to its pool.
    void Return();
};

}  // namespace tarnholt
