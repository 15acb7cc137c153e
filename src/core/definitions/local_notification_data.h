#pragma once

#include <string>

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// The template of a notification that the game schedules with the operating system.
struct LocalNotificationData {
    int itemId = 0;
    bool isTimeFromInstall = false;
    /// A reminder for a player who has stopped playing.
    bool isLapseNotification = false;
    /// A delay, in minutes.
    float time = -1;
    /// Days added to the firing date.
    int day = -1;
    /// The title and the body.
    std::string name;
    std::string description;
    std::string analyticsEventName;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
