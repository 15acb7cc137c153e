/*
 * Fetches the current UTC time over HTTP and lets it run on by the device's clock. OnCreate starts
 * the first request, _Fetch repeats it after a delay for as long as _ReadTime fails, and a good
 * reading fills the fields that GetWorldTime combines.
 */
#include "services/web/world_clock.h"

#include "core/config.h"
#include "core/utils/date_time.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

constexpr const char* ADDRESS_SETTING = "worldTimePath";
constexpr int MAX_ATTEMPTS = 10000;
constexpr float RETRY_DELAY = 5;

/// Reads the fixed positions of "2024-05-17T09:41", whatever stands between and after them.
std::optional<double> ReadMinute(std::string_view text) {
    if (text.size() < std::string_view("2024-05-17T09:41").size()) return std::nullopt;
    // Seconds are dropped: "2024-05-17T09:41:37" is read as 09:41:00, so the result can lag by
    // almost a minute.
    return Utils::ParseDateTime(fmt::format("{}-{}-{}T{}:{}:00Z", text.substr(0, 4), text.substr(5, 2),
                                            text.substr(8, 2), text.substr(11, 2), text.substr(14, 2)));
}

}  // namespace

double WorldClock::GetWorldTime() const {
    // With a time of 1000 fetched when the device showed 400, a device time of 430 gives 1030.
    return timeFetched ? timeStamp + (Time::Wall() - fetchedTime) : Utils::MIN_DATE_TIME;
}

void WorldClock::OnCreate() {
    instance = this;
    if (!__Config::Setting(ADDRESS_SETTING).empty()) _Fetch(1);
}

void WorldClock::_Fetch(int attempt) {
    const std::string address = __Config::Setting(ADDRESS_SETTING) + "/api/json/utc/now";
    HttpClient::instance->Send(this, {.address = address}, [this, attempt](const HttpResponse& reply) {
        // Attempts count from 1. An unsuccessful reply and an unreadable one are both retried.
        if (_ReadTime(reply) || attempt == MAX_ATTEMPTS) return;
        Invoke(RETRY_DELAY, [this, attempt] { _Fetch(attempt + 1); });
    });
}

bool WorldClock::_ReadTime(const HttpResponse& reply) {
    if (!reply.IsSuccess()) return false;
    Log::Info("world time fetched!");
    const std::string text = Json::TryParse(reply.body).value_or(Json())["currentDateTime"].AsString();
    Log::Info("{}", text);

    const std::optional<double> time = ReadMinute(text);
    // Leaves before any field is written, so timeFetched is set only along with a valid pair of
    // times.
    if (!time) return false;
    timeStamp = *time;
    fetchedTime = Time::Wall();
    timeFetched = true;
    return true;
}

}  // namespace tarnholt
