#pragma once

#include <string_view>

#include "services/outside_service.h"

namespace tarnholt {

/// The two analytics back ends: the engine's own, and the one of the platform's service set.
class AnalyticsService : public OutsideService<AnalyticsService> {
public:
    enum class BackEnd { ENGINE, SERVICE_SET };

    virtual void LogEvent(BackEnd backEnd, std::string_view eventName) = 0;
    /// The service set's back end drops events until this is switched on. Any thread may call it.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace tarnholt
