/*
 * Saves language index 1, then has tarnholt-drive run a short script on that data folder. The
 * script waits for the German motto and then expects the loading screen, and an exit status of 0
 * means that both held.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"
#include "engine/storage/preferences.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

/// The loading screen comes up before the game's words are loaded, and must still speak the player's language.
TEST(LoadingScreen, ItsMottoIsInTheLanguageThatThePlayerChose) {
    const TempFolder folder;
    const fs::path data = folder.path / "data", script = folder.path / "motto.drive", log = folder.path / "log";
    fs::create_directory(data);
    Preferences preferences(data / "preferences.db");
    preferences.SetInt("selected_language_index", 1);
    // Another process reads this setting while `preferences` is still open here, so it must be
    // written out first.
    preferences.Flush();
    ASSERT_TRUE(WriteFile(script, "until \"HALTET DIE STELLUNG\" 5\nexpect LoadingScreen\n"));

    const fs::path drive = fs::read_symlink("/proc/self/exe").replace_filename("tarnholt-drive");
    const int status = std::system(
        fmt::format("{} --data-dir {} script {} >{} 2>&1", drive.string(), data.string(), script.string(), log.string())
            .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(log).value_or("");
}

}  // namespace
}  // namespace tarnholt
