/*
 * Collects entries from the log stream while enabled and offers them to the on-screen console and
 * to the export file. _OnLogEntry splits each entry into a first line and the rest and appends it
 * to m_Messages, which ConsoleView reads directly. Update handles the toggle key and creates the
 * view when it is first needed.
 */
#include "services/diagnostics/debug_listener.h"

#include <ctime>

#include "core/utils/text.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "services/diagnostics/console_view.h"
#include "services/lasting.h"

namespace tarnholt {
namespace {

using enum DebugMessage::LogType;

constexpr Color UNKNOWN_TYPE_COLOR{1, 0, 1, 1};

// The parts are not padded, so five past nine and three seconds gives "[9:5:3] ".
std::string Timestamp() {
    const auto now = static_cast<std::time_t>(Time::Wall());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("[{}:{}:{}] ", local.tm_hour, local.tm_min, local.tm_sec);
}

const char* ExportPrefix(DebugMessage::LogType type) {
    switch (type) {
        case ERROR: return "[ERROR] ";
        case ASSERT: return "[ASSERT] ";
        case WARNING: return "[WARNING] ";
        case LOG: return "[LOG] ";
        case EXCEPTION: return "[EXCEPTION] ";
    }
    // Reached only by a type that the switch does not list; GetColor has a fallback of the same
    // kind.
    return "[UNKNOWN TYPE] ";
}

}  // namespace

Color DebugListener::GetColor(DebugMessage::LogType type) const {
    switch (type) {
        case ERROR: return m_ErrorColor;
        case ASSERT: return m_AssertColor;
        case WARNING: return m_WarningColor;
        case LOG: return m_LogColor;
        case EXCEPTION: return m_ExceptionColor;
    }
    return UNKNOWN_TYPE_COLOR;
}

void DebugListener::ExportLogs() const {
    if (!m_CanExportLogs) return;

    std::string text;
    for (const DebugMessage& message : m_Messages) {
        // A message without a trace still gets its empty line, so every entry has the same layout.
        text += fmt::format("{}{}\n{}\n\n", ExportPrefix(message.Type), message.Condition, message.StackTrace);
    }
    const std::filesystem::path file = Platform::instance->DataFolder() / EXPORT_FILE_NAME;
    if (WriteFile(file, text)) {
        Log::Info("Logs exported to {}", file.string());
    } else {
        Log::Error("Could not export the logs to {}", file.string());
    }
}

void DebugListener::OnEnable() { LogStream::instance->OnEntry.Connect(this, &DebugListener::_OnLogEntry); }

void DebugListener::OnDisable() {
    // The stream may already be gone when the listener is switched off, whereas OnEnable needs it
    // to exist.
    if (LogStream::instance) LogStream::instance->OnEntry.Disconnect(this);
}

void DebugListener::OnStart() {
    // A listener that is not kept across scenes never competes for the lasting place, and so is
    // not destroyed here as a duplicate.
    if (m_KeepAcrossScenes && !BecomeLastingInstance(*this)) Object().Destroy();
}

void DebugListener::Update() {
    if (m_EnableConsole && Input::instance->WasPressed(m_ToggleKey)) m_Show = !m_Show;

    const bool isVisible = m_EnableConsole && m_Show;
    // Built at the first showing and afterwards only switched on and off, so a console that is
    // never opened builds no view.
    if (isVisible && !_view) _view = &ConsoleView::AddTo(*this);
    if (_view) _view->SetActive(isVisible);
}

void DebugListener::_OnLogEntry(const LogEntry& entry) {
    if (entry.level == LogLevel::WARNING) return;

    const std::string_view text = Utils::Trim(entry.text);
    // Without a line break find returns npos, and substr would throw on it as a start. Capped to
    // the text's size, it gives an empty rest instead.
    const size_t firstLineEnd = std::min(text.find('\n'), text.size());
    // "Load failed\nat Foo" becomes the condition "Load failed" and the trace "at Foo". A one-line
    // entry has an empty trace, for which ConsoleView shows the condition. The timestamp goes
    // before the condition only.
    m_Messages.push_back({(m_ShowTimestamps ? Timestamp() : "").append(Utils::Trim(text.substr(0, firstLineEnd))),
                          std::string(Utils::Trim(text.substr(firstLineEnd))),
                          entry.level == LogLevel::ERROR ? ERROR : LOG});
}

}  // namespace tarnholt
