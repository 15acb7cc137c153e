#include "core/store/marked_timer.h"

#include <cmath>

#include "core/utils/date_time.h"
#include "core/utils/text.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"

namespace tarnholt {

namespace {

constexpr int64_t TICKS_PER_MILLISECOND = 10000;

/// Tenths of a microsecond since the start of year 1. They count in UTC, so that summer time moves no stopwatch.
int64_t TicksNow() { return std::llround((Time::Wall() - Utils::MIN_DATE_TIME) * 1000) * TICKS_PER_MILLISECOND; }

std::optional<int64_t> StoredTicks(std::string_view key) {
    const std::optional<int64_t> ticks = Utils::TryParse<int64_t>(Preferences::instance->GetString(key));
    return ticks >= 0 ? ticks : std::nullopt;
}

}  // namespace

void MarkedTimer::Register(std::string_view key) {
    if (!StoredTicks(key)) ResetTimer(key);
}

void MarkedTimer::ResetTimer(std::string_view key) {
    Preferences::instance->SetString(key, std::to_string(TicksNow()));
}

float MarkedTimer::GetElapsedTime(std::string_view key) const {
    const int64_t now = TicksNow();
    const int64_t milliseconds = (now - StoredTicks(key).value_or(now)) / TICKS_PER_MILLISECOND;
    return milliseconds > 0 ? static_cast<float>(milliseconds) / 1000 : 0;
}

}  // namespace tarnholt
