/*
 * Runs one pass over the notification definitions when the component starts. It reads the registry
 * once, uses that copy to report which notification opened the app and to retire the delivered and
 * outdated ones, then schedules what is missing. Retiring has to come before scheduling, because
 * the last step reads the stored values again and acts on what the clean-up wrote.
 */
#include "services/notifications/local_notification_controller.h"

#include <cmath>
#include <ctime>

#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "engine/base/numbers.h"
#include "engine/platform/log.h"
#include "services/analytics/analytics_controller.h"
#include "services/notifications/notification_service.h"

namespace tarnholt {
namespace {

constexpr const char* CHANNEL_ID = "notification_channel";
constexpr double SECONDS_PER_MINUTE = 60;

std::string RegistryKey(int itemId) { return fmt::format("ln_{}", itemId); }

int RegistryValue(int itemId) {
    // A definition without a stored value counts as never scheduled.
    return LocalStore::instance->GetDataInt(RegistryKey(itemId), LocalNotificationController::NEVER_SCHEDULED);
}

/// `time` is written as hours.minutes: 18.3 is 18:30.
double ClockTime(float time, int daysAhead) {
    const auto now = static_cast<std::time_t>(Time::Wall());
    std::tm local{};
    localtime_r(&now, &local);
    // The day may run past the end of the month, as mktime carries it over: 31 January plus 2
    // gives day 33, which becomes 2 February. The saturating sum keeps a huge day count from
    // overflowing.
    local.tm_mday = SaturatingAdd(local.tm_mday, daysAhead);
    local.tm_hour = ToInt(time);
    // Rounding is needed because 18.3 as a float is slightly less, so its fraction times 100 is
    // about 29.9999 and would be cut to 29. Five past six in the evening has to be written as
    // 18.05, since 18.5 means 18:50.
    local.tm_min = ToInt(std::nearbyint((time - std::trunc(time)) * 100));
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies on the target day, so the hour stays
    // right across a clock change.
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local));
}

}  // namespace

LocalNotificationController::Registry LocalNotificationController::GetRegisteredNotifications() {
    Registry registry;
    for (const auto& item : Items::instance->GetAllLocalNotificationItems()) {
        const int value = RegistryValue(item.itemId);
        if (value != NEVER_SCHEDULED) registry.emplace_back(item.itemId, value);
    }
    return registry;
}

// Ids of scheduled notifications are zero or more, while both markers are negative.
bool LocalNotificationController::IsNotificationRegistered(int itemId) { return RegistryValue(itemId) >= 0; }

int LocalNotificationController::RegisterNotification(const std::string& title, const std::string& message,
                                                      double fireTime) {
    return NotificationService::instance->Schedule(
        {CHANNEL_ID, title, message, "notif_icon_small", "notif_icon_large", fireTime});
}

void LocalNotificationController::RegisterNotification(int key, int itemId) {
    LocalStore::instance->SetData(RegistryKey(itemId), key);
}

void LocalNotificationController::UnRegisterNotification(int itemId) { RegisterNotification(DONE, itemId); }

double LocalNotificationController::GetFireTime(const Data::LocalNotificationData& item) {
    // Here the time is in minutes from now: 90 gives a moment 5400 seconds ahead. Otherwise it is
    // a clock time, so 18.3 with day 1 means tomorrow at 18:30. With day 0 the result may already
    // have passed.
    if (item.isLapseNotification || item.isTimeFromInstall) return Time::Wall() + item.time * SECONDS_PER_MINUTE;
    return ClockTime(item.time, item.day);
}

void LocalNotificationController::OnStart() {
    const Registry registry = GetRegisteredNotifications();
    _TrackOpening(registry);
    NotificationService::instance->RegisterChannel(
        {CHANNEL_ID, "Local Notification", "Generic notifications", NotificationChannel::Importance::HIGH});
    _CleanUp(registry);
    _ScheduleMissing();
}

void LocalNotificationController::_TrackOpening(const Registry& registry) {
    const auto opening = NotificationService::instance->GetOpening();
    if (!opening) return;

    Log::Info("from notif click: {}", opening->description);
    // The system knows only its own id, so the definition is found by the second half of the pair.
    const auto entry = std::ranges::find(registry, opening->id, &Registry::value_type::second);
    if (entry == registry.end()) return;
    if (const auto* item = Items::instance->GetLocalNotificationItem(entry->first)) {
        AnalyticsController::Track(item->analyticsEventName);
    }
}

void LocalNotificationController::_CleanUp(const Registry& registry) {
    using Status = NotificationService::Status;
    for (const auto& [itemId, id] : registry) {
        const auto* item = Items::instance->GetLocalNotificationItem(itemId);
        const Status status = NotificationService::instance->GetStatus(id);
        // A lapse notification still waiting means that the player came back before it fired. It
        // is cancelled so that the scheduling step can start its wait again from now.
        const bool isPendingLapse = item && item->isLapseNotification && status == Status::SCHEDULED;
        if (isPendingLapse || status == Status::DELIVERED) {
            NotificationService::instance->Cancel(id);
            UnRegisterNotification(itemId);
        }
    }
}

void LocalNotificationController::_ScheduleMissing() {
    for (const auto& item : Items::instance->GetAllLocalNotificationItems()) {
        if (IsNotificationRegistered(item.itemId)) continue;
        // DONE ends a definition for good unless it is a lapse one, which is scheduled again after
        // each clean-up.
        if (!item.isLapseNotification && RegistryValue(item.itemId) != NEVER_SCHEDULED) continue;

        const int id = RegisterNotification(Localize(item.name), Localize(item.description), GetFireTime(item));
        if (id >= 0) Log::Info("local notification registered: {}", item.analyticsEventName);
        // Stored even when the call was refused. A value of -1 equals NEVER_SCHEDULED, so the
        // definition is tried again at the next start.
        RegisterNotification(id, item.itemId);
    }
}

}  // namespace tarnholt
