#pragma once

#include <string>

#include "engine/base/signal.h"
#include "services/outside_service.h"

namespace tarnholt {

/// A push-messaging service.
class PushService : public OutsideService<PushService> {
public:
    /// The token is a secret: never log it.
    Signal<const std::string&> OnTokenReceived;
    /// With the sender.
    Signal<const std::string&> OnMessageReceived;
};

}  // namespace tarnholt
