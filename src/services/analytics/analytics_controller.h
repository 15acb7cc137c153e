#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tarnholt {

/// Sends named events to the analytics back ends.
class AnalyticsController : public Component {
public:
    static inline Handle<AnalyticsController> instance;

    AnalyticsController() { instance = this; }

    /// Never fails. Does nothing in development, or where the services have not been built.
    static void Track(std::string_view eventName);
};

}  // namespace tarnholt
