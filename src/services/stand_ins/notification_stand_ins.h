#pragma once

#include <set>

#include "engine/storage/json.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/push_service.h"

namespace tarnholt {

/// Keeps the schedule in a file of the data folder, where a notification turns Delivered by the wall clock. Nothing is
/// shown on the desktop. "openedFromNotification" in the settings names the id of one that opened the app.
class NotificationStandIn : public NotificationService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    NotificationStandIn();

    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    int Schedule(const Notification& notification) override;
    Status GetStatus(int id) const override;
    void Cancel(int id) override;
    std::optional<Opening> GetOpening() const override;

private:
    void LateUpdate() override;

    std::set<std::string> _channels;
    /// By id, in decimal.
    Json _scheduled;
    int _nextId = 0;
    bool _isChanged = false;
};

/// Hands out a registration token, and then a message from each of the settings' "pushMessageSenders".
class PushStandIn : public PushService {
    void OnStart() override;
    Sequence _Deliver();
};

}  // namespace tarnholt
