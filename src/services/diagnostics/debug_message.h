#pragma once

#include <string>

namespace tarnholt {

/// One line of the log console.
struct DebugMessage {
    enum class LogType { ERROR, ASSERT, WARNING, LOG, EXCEPTION };

    std::string Condition;
    /// What the log entry holds after its first line.
    std::string StackTrace;
    LogType Type = LogType::LOG;
};

}  // namespace tarnholt
