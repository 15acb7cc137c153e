/*
 * Forwards an event name to both analytics back ends, the engine's first, unless this is
 * development or there is no service.
 */
#include "services/analytics/analytics_controller.h"

#include "core/config.h"
#include "services/analytics/analytics_service.h"

namespace tarnholt {

void AnalyticsController::Track(std::string_view eventName) {
    if (__Config::IsDevelopment() || !AnalyticsService::instance) return;
    AnalyticsService::instance->LogEvent(AnalyticsService::BackEnd::ENGINE, eventName);
    AnalyticsService::instance->LogEvent(AnalyticsService::BackEnd::SERVICE_SET, eventName);
}

}  // namespace tarnholt
