#pragma once

#include <atomic>

#include "services/analytics/analytics_service.h"

namespace tarnholt {

/// Appends each event to a file in the data folder, as a line of time, back end and name. When the file is full, its
/// older half is dropped.
class AnalyticsStandIn : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.log";
    static constexpr size_t MAX_FILE_BYTES = 256 << 10;

    void LogEvent(BackEnd backEnd, std::string_view eventName) override;
    void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }

private:
    std::atomic<bool> _isCollecting = false;
};

}  // namespace tarnholt
