#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/base/signal.h"

namespace tarnholt {

enum class LogLevel { INFO, WARNING, ERROR };

struct LogEntry {
    LogLevel level = LogLevel::INFO;
    std::string text;
};

/// The program's log, callable from any thread. With no LogStream alive, errors go to stderr and the rest is dropped.
namespace Log {

void Write(LogLevel level, std::string text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Collects what is logged while it lives and hands it to listeners on the main thread. Of several streams, the newest
/// one receives the log.
class LogStream : public Tracked {
public:
    static inline Handle<LogStream> instance;

    explicit LogStream(bool echoToStderr);
    ~LogStream() override;

    /// Raises OnEntry for everything logged since the last call.
    void Update();

    Signal<const LogEntry&> OnEntry;

private:
    friend void Log::Write(LogLevel level, std::string text);

    bool _echoToStderr;
    std::vector<LogEntry> _pending;
};

}  // namespace tarnholt
