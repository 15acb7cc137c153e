/*
 * Each event becomes one timestamped line at the end of a log. LogEvent drops service-set events
 * until collection is switched on, while engine events pass regardless. MakeRoom then trims the
 * log if the new line would push it past its limit.
 */
#include "services/stand_ins/analytics_stand_in.h"

#include <fmt/core.h>

#include <fstream>

#include "core/utils/date_time.h"
#include "core/utils/text.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace tarnholt {
namespace {

/// False when the file is too full for that many bytes and could not be shortened.
bool MakeRoom(const std::filesystem::path& file, size_t bytes) {
    // A log that does not exist yet has no size to read, and that error counts as having room.
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (missing || size + bytes <= AnalyticsStandIn::MAX_FILE_BYTES) return true;

    const std::string text = ReadFile(file).value_or("");
    // The search starts 128 KiB from the end and the cut falls after the next line break, so the
    // first line kept is whole. The min keeps the unsigned subtraction from wrapping on a shorter
    // text.
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), AnalyticsStandIn::MAX_FILE_BYTES / 2));
    return WriteFile(file, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace

void AnalyticsStandIn::LogEvent(BackEnd backEnd, std::string_view eventName) {
    if (backEnd == BackEnd::SERVICE_SET && !_isCollecting) return;

    const std::string line =
        fmt::format("{} {} {}\n", Utils::FormatUtcDateTime(Time::Wall()),
                    backEnd == BackEnd::ENGINE ? "engine" : "service_set", Utils::ReplaceAll(eventName, "\n", " "));
    const std::filesystem::path file = Platform::instance->DataFolder() / FILE_NAME;
    if (MakeRoom(file, line.size())) std::ofstream(file, std::ios::app) << line;
}

}  // namespace tarnholt
