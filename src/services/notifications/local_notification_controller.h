#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

namespace Data {
struct LocalNotificationData;
}

/// Brings the system's local notifications in line with their definitions, once, when it starts. The player store keeps
/// a registry value for each definition: the system's id while it is scheduled, else NEVER_SCHEDULED or DONE.
class LocalNotificationController : public Component {
public:
    static constexpr int NEVER_SCHEDULED = -1;
    static constexpr int DONE = -2;

    /// Item ids and their registry values, in the order of the definitions.
    using Registry = std::vector<std::pair<int, int>>;

    /// Every definition that was ever scheduled.
    static Registry GetRegisteredNotifications();
    static bool IsNotificationRegistered(int itemId);
    /// Schedules a notification and returns the system's id for it.
    static int RegisterNotification(const std::string& title, const std::string& message, double fireTime);
    /// Stores the system's id in the registry.
    static void RegisterNotification(int key, int itemId);
    static void UnRegisterNotification(int itemId);

    /// The wall-clock time at which a definition fires when it is scheduled now.
    static double GetFireTime(const Data::LocalNotificationData& item);

private:
    void OnStart() override;
    static void _TrackOpening(const Registry& registry);
    static void _CleanUp(const Registry& registry);
    static void _ScheduleMissing();
};

}  // namespace tarnholt
