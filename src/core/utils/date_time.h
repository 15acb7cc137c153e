#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Date-times are wall-clock seconds since 1970. As text they are ISO 8601 with their offset, so that a change of time
/// zone or to summer time moves no timer.
namespace tarnholt::Utils {

constexpr int SECONDS_PER_DAY = 86400;
/// The start of year 1: long enough ago for any cooldown.
constexpr double MIN_DATE_TIME = -62135596800.0;

/// "2026-07-01T14:30:05+02:00"; fractions of a second are dropped.
std::string FormatLocalDateTime(double dateTime);
/// "2026-07-01T12:30:05Z".
std::string FormatUtcDateTime(double dateTime);
/// Reads either form, with or without fractions of a second. A text with no offset counts as UTC.
std::optional<double> ParseDateTime(std::string_view text);

/// Whether the two lie in the same second.
bool IsDateTimeEquals(double dt1, double dt2);

}  // namespace tarnholt::Utils
