#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// Subscribes to push messages, and only logs them.
class PushMessageController : public Component {
    void OnStart() override;
};

}  // namespace tarnholt
