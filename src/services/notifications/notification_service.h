#pragma once

#include <optional>
#include <string>

#include "services/outside_service.h"

namespace tarnholt {

struct NotificationChannel {
    enum class Importance { LOW, NORMAL, HIGH };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::NORMAL;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    bool bypassesDoNotDisturb = false;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// On the wall clock. One that has passed fires at once.
    double fireTime = 0;
};

/// The operating system's local notifications.
class NotificationService : public OutsideService<NotificationService> {
public:
    enum class Status { UNKNOWN, SCHEDULED, DELIVERED };

    struct Opening {
        int id = 0;
        std::string description;
    };

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The notification's id; negative when it was refused.
    virtual int Schedule(const Notification& notification) = 0;
    virtual Status GetStatus(int id) const = 0;
    virtual void Cancel(int id) = 0;
    /// The notification that opened the app, if one did.
    virtual std::optional<Opening> GetOpening() const = 0;
};

}  // namespace tarnholt
