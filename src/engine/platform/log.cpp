/*
 * Queues each log entry on the newest living LogStream, whose Update raises it to the listeners.
 * One mutex guards both the list of streams and their pending entries.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>

namespace tarnholt {
namespace {

std::mutex logMutex;
// Oldest first. When the newest stream dies, the one before it receives the log again.
std::vector<LogStream*> liveStreams;

void Echo(LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::ERROR ? "error: " : level == LogLevel::WARNING ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    const std::lock_guard lock(logMutex);
    LogStream* stream = liveStreams.empty() ? nullptr : liveStreams.back();
    if (stream ? stream->_echoToStderr : level == LogLevel::ERROR) Echo(level, text);
    // Comes after Echo, because the text is moved away.
    if (stream) stream->_pending.push_back({level, std::move(text)});
}

LogStream::LogStream(bool echoToStderr) : _echoToStderr(echoToStderr) {
    instance = this;
    const std::lock_guard lock(logMutex);
    liveStreams.push_back(this);
}

LogStream::~LogStream() {
    const std::lock_guard lock(logMutex);
    std::erase(liveStreams, this);
}

void LogStream::Update() {
    std::vector<LogEntry> entries;
    {
        const std::lock_guard lock(logMutex);
        // Listeners run without the lock, so one that logs does not deadlock; its entry waits for
        // the next Update.
        entries.swap(_pending);
    }
    for (const LogEntry& entry : entries) OnEntry.Raise(entry);
}

}  // namespace tarnholt
