#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "services/diagnostics/debug_message.h"

namespace tarnholt {

struct LogEntry;

/// The developers' on-screen log console. It keeps every message of the run but the warnings.
class DebugListener : public Component {
public:
    static constexpr const char* EXPORT_FILE_NAME = "exported_log.txt";
    static constexpr int NONE_EXPANDED = -1;
    static inline Handle<DebugListener> instance;

    /// Expands a message or, when it is the expanded one, collapses it.
    void ToggleEntry(int index) { m_ExpandedEntry = index == m_ExpandedEntry ? NONE_EXPANDED : index; }
    Color GetColor(DebugMessage::LogType type) const;
    /// Writes all messages to a file in the data folder, and logs where.
    void ExportLogs() const;

    bool m_EnableConsole = false;
    Key m_ToggleKey = Key::F8;
    bool m_ShowTimestamps = true;
    bool m_KeepAcrossScenes = true;
    bool m_CanExportLogs = true;
    /// The sprite of the console's panel.
    std::string m_Skin = "ui/panel_inset";
    Color m_LogColor{1, 1, 1, 1};
    Color m_WarningColor{1, 0.92156863f, 0.015686275f, 1};
    Color m_ErrorColor{1, 0, 0, 1};
    Color m_ExceptionColor{1, 0, 0, 1};
    Color m_AssertColor{1, 0, 0, 1};
    int m_ExpandedEntry = NONE_EXPANDED;
    bool m_Show = false;
    std::vector<DebugMessage> m_Messages;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Update() override;
    void _OnLogEntry(const LogEntry& entry);

    GameObject* _view = nullptr;
};

}  // namespace tarnholt
