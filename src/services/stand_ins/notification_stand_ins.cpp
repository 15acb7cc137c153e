/*
 * Keeps scheduled notifications as JSON in memory, read from a file at construction and written
 * back at most once a frame. Nothing fires when a notification falls due: GetStatus compares its
 * time with the wall clock when asked. The push half raises its token and messages from a sequence
 * begun at start.
 */
#include "services/stand_ins/notification_stand_ins.h"

#include "core/config.h"
#include "engine/base/numbers.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"

namespace tarnholt {
namespace {

// Given for a channel that was not registered. Real ids start at 1, so the two cannot be confused.
constexpr int REFUSED = -1;

std::filesystem::path ScheduleFile() { return Platform::instance->DataFolder() / NotificationStandIn::FILE_NAME; }

}  // namespace

NotificationStandIn::NotificationStandIn() {
    // A missing or unreadable file gives an empty schedule instead of an error.
    const Json schedule = Json::TryParse(ReadFile(ScheduleFile()).value_or("")).value_or(Json());
    _scheduled = schedule["notifications"];
    // The counter is stored beside the schedule, so the id of a cancelled notification is not
    // handed out again after a restart.
    _nextId = std::max(1, schedule["nextId"].AsInt());
}

int NotificationStandIn::Schedule(const Notification& notification) {
    if (!_channels.contains(notification.channelId)) return REFUSED;

    // With the counter at 7 this returns 7 and leaves 8. The saturating add avoids signed overflow
    // at the largest int.
    const int id = std::exchange(_nextId, SaturatingAdd(_nextId, 1));
    _scheduled.Set(std::to_string(id), Json::Object({{"title", notification.title},
                                                     {"text", notification.text},
                                                     {"fireTime", notification.fireTime}}));
    _isChanged = true;
    return id;
}

NotificationService::Status NotificationStandIn::GetStatus(int id) const {
    // A delivered notification keeps its entry until Cancel removes it; from then on its status is
    // UNKNOWN.
    const Json* notification = _scheduled.Find(std::to_string(id));
    if (!notification) return Status::UNKNOWN;
    return Time::Wall() >= (*notification)["fireTime"].AsDouble() ? Status::DELIVERED : Status::SCHEDULED;
}

void NotificationStandIn::Cancel(int id) {
    _scheduled.Remove(std::to_string(id));
    _isChanged = true;
}

std::optional<NotificationService::Opening> NotificationStandIn::GetOpening() const {
    const int id = __Config::Settings()["openedFromNotification"].AsInt(-1);
    if (id < 0) return std::nullopt;
    // Id 4 with the title "Hello" gives the text "4 Hello".
    return Opening{id, fmt::format("{} {}", id, _scheduled[std::to_string(id)]["title"].AsString())};
}

/// One write for a frame's changes, ahead of the commit that stores their ids.
void NotificationStandIn::LateUpdate() {
    // Reading the flag also clears it, so frames without a change write nothing.
    if (!std::exchange(_isChanged, false)) return;
    const Json schedule = Json::Object({{"nextId", _nextId}, {"notifications", _scheduled}});
    if (!WriteFile(ScheduleFile(), schedule.Dump(true))) Log::Warning("Could not write {}", ScheduleFile().string());
}

void PushStandIn::OnStart() { StartSequence(_Deliver()); }

Sequence PushStandIn::_Deliver() {
    // Gives listeners that subscribe in their own start a frame to do so.
    co_await NextFrame();
    OnTokenReceived.Raise("stand-in-" + Platform::instance->DeviceId());
    for (const Json& sender : __Config::Settings()["pushMessageSenders"].Items()) {
        OnMessageReceived.Raise(sender.AsString());
    }
}

}  // namespace tarnholt
