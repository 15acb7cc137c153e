/*
 * Checks when F8 may open the log console, and what the console lists and writes to its export
 * file.
 */
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "services/diagnostics/debug_listener.h"
#include "services_test.h"

namespace tarnholt {
namespace {

class LogConsoleTest : public ServicesTest {
protected:
    const Json enabled = Json::Object({{"enableConsole", true}});
};

TEST_F(LogConsoleTest, F8FlipsItOnlyWhenItsSettingIsOnAndItOutlivesTheFirstScene) {
    Launch();
    Press("F8");
    EXPECT_FALSE(IsShown("LogConsole"));

    Launch(enabled, "FirstScene");
    ASSERT_TRUE(WaitUntil([] { return SceneManager::instance->ActiveName() == "MainScene"; }));
    for (const bool shown : {true, false, true}) {
        Press("F8");
        EXPECT_EQ(IsShown("LogConsole"), shown);
    }
}

TEST_F(LogConsoleTest, ListsExpandsAndExportsEverythingButWarnings) {
    Launch(enabled);
    // Drops whatever was logged during the launch, so that the export holds just the entries
    // below.
    DebugListener::instance->m_Messages.clear();
    Log::Error("  broken \n  at the front  ");
    Log::Warning("unlisted");
    Log::Info("fine");
    Press("F8");
    Step(2);

    TapOn("Message");
    EXPECT_TRUE(IsShown("Details"));
    TapOn("Message");
    EXPECT_FALSE(IsShown("Details"));

    TapOn("ExportLogsButton");
    // The error loses its outer spaces and those around its line break, and the warning is absent.
    // The test clock starts on a full hour in UTC, so the local minutes are 0, 30 or 45 depending
    // on the time zone.
    EXPECT_THAT(ReadDataFile(DebugListener::EXPORT_FILE_NAME),
                testing::MatchesRegex("\\[ERROR] \\[[0-9]+:(0|30|45):0] broken\nat the front\n\n"
                                      "\\[LOG] \\[[0-9:]+] fine\n\n\n"));
}

}  // namespace
}  // namespace tarnholt
