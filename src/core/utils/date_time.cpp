/*
 * Turns wall-clock seconds into ISO 8601 text and back. Both formatters first clamp to whole
 * seconds within the years that four digits can show, then share FormatDateAndTime. ParseDateTime
 * checks the shape of the text before it reads any digits, and checks the values before it
 * computes the result.
 */
#include "core/utils/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/utils/text.h"

namespace tarnholt::Utils {

namespace {

/// A day short of the year 10000, so that every zone's year has four digits.
constexpr double MAX_DATE_TIME = 253402214400.0;
constexpr std::string_view DATE_AND_TIME_PATTERN = "0000-00-00T00:00:00";

std::time_t ToWholeSeconds(double dateTime) {
    // Rounding down comes before the cast, which would cut towards zero and turn -0.5 into 0
    // instead of -1. NaN ends up as MIN_DATE_TIME, because fmax returns its other argument.
    return static_cast<std::time_t>(std::floor(std::fmin(std::fmax(dateTime, MIN_DATE_TIME), MAX_DATE_TIME)));
}

std::string FormatDateAndTime(std::time_t seconds) {
    std::tm time{};
    gmtime_r(&seconds, &time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

/// A 0 in the pattern stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

// Dereferences without a check, so the caller must have matched these positions as digits.
int Digits(std::string_view text, size_t at, size_t count = 2) { return *TryParse<int>(text.substr(at, count)); }

std::optional<int> ParseOffset(std::string_view text) {
    if (text.empty() || text == "Z") return 0;
    if (!Matches(text, "+00:00") && !Matches(text, "-00:00")) return std::nullopt;
    // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
    return (text[0] == '-' ? -1 : 1) * (Digits(text, 1) * 3600 + Digits(text, 4) * 60);
}

}  // namespace

std::string FormatLocalDateTime(double dateTime) {
    const std::time_t seconds = ToWholeSeconds(dateTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long offsetMinutes = local.tm_gmtoff / 60;
    // The clock is shifted by the same whole minutes that are printed, so the text names the right
    // instant even where a zone's offset has odd seconds: 4772 becomes 79 minutes, "+01:19".
    return fmt::format("{}{}{:02}:{:02}", FormatDateAndTime(seconds + offsetMinutes * 60),
                       offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60, std::abs(offsetMinutes) % 60);
}

std::string FormatUtcDateTime(double dateTime) { return FormatDateAndTime(ToWholeSeconds(dateTime)) + 'Z'; }

std::optional<double> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    if (!Matches(text.substr(0, DATE_AND_TIME_PATTERN.size()), DATE_AND_TIME_PATTERN)) return std::nullopt;
    const year_month_day date = year(Digits(text, 0, 4)) / Digits(text, 5) / Digits(text, 8);
    const int hour = Digits(text, 11);
    const int minute = Digits(text, 14);
    const int second = Digits(text, 17);

    std::string_view rest = text.substr(DATE_AND_TIME_PATTERN.size());
    // With nothing after the digits the search gives npos, which min turns into the whole rest:
    // ".123Z" leaves "Z", ".5" leaves nothing.
    if (rest.starts_with('.')) rest.remove_prefix(std::min(rest.find_first_not_of("0123456789", 1), rest.size()));
    const std::optional<int> offset = ParseOffset(rest);
    // ok() refuses days such as 30 February, which the pattern lets through.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || !offset) return std::nullopt;

    const auto days = static_cast<double>(sys_days(date).time_since_epoch().count());
    // Local time is ahead of UTC by the offset, hence the minus: 1970-01-02T00:00:00+02:00 is
    // 86400 - 7200 = 79200.
    return days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second - *offset;
}

bool IsDateTimeEquals(double dt1, double dt2) { return std::floor(dt1) == std::floor(dt2); }

}  // namespace tarnholt::Utils
