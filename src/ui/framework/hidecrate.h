#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// Ends a crate opening from a control: lets the waiting windows close, and closes the crate's window a little later.
class hidecrate : public Component {
public:
    /// Carries the crate's window.
    GameObject* Panel = nullptr;

    void hidecrates();
    void HidePanel();
};

}  // namespace tarnholt
