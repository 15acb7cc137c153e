/*
 * Connects two log-writing handlers when it starts, so the push service's instance must be set by
 * then; the token handler leaves its argument unnamed because the token must not be logged.
 */
#include "services/notifications/push_message_controller.h"

#include "engine/platform/log.h"
#include "services/notifications/push_service.h"

namespace tarnholt {

void PushMessageController::OnStart() {
    PushService& service = *PushService::instance;
    service.OnTokenReceived.Connect(this, [](const std::string&) { Log::Info("Received a registration token"); });
    service.OnMessageReceived.Connect(
        this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
}

}  // namespace tarnholt
