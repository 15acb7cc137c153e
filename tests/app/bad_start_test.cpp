/*
 * Runs the built game through a shell and checks how it behaves when something it needs is wrong
 * or absent. The fixture makes a save with one key, Command builds the command line, and
 * ExpectRefusal runs it and inspects exit status, standard error and save. The last test calls
 * Command directly, because there the game has to start and quit normally.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "drive/stress/asset_overlay.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/temp_folder.h"
#include "engine/storage/preferences.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Starts the game's own program, as a player would, on a save with some coins in it.
class BadStartTest : public testing::Test {
protected:
    BadStartTest() {
        fs::create_directory(data);
        Preferences preferences(save);
        preferences.SetInt("coin_count", 77);
        preferences.Flush();
    }

    /// The shell command that starts it, with its standard error going to `log`.
    std::string Command(const std::string& environment, const std::string& options) const {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("tarnholt");
        // The caller's assignments follow XDG_RUNTIME_DIR and so can override it. With
        // --preserve-status, timeout hands back the program's own exit status.
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} {1} timeout "
            "--preserve-status 120 {2} --data-dir {3} --scene MainScene {4} 2>{5}",
            folder.path.string(), environment, program.string(), data.string(), options, log.string());
    }

    // A refusal is exit status 1 or 2, exactly one line on standard error that contains `named`,
    // and a save whose bytes have not changed. A crash fails the first check, because a death by
    // signal is reported as a status above 128.
    void ExpectRefusal(const std::string& options, const std::string& named,
                       const std::string& environment = OFFSCREEN) {
        SCOPED_TRACE(named);
        const auto before = ReadFile(save);
        const int status = std::system(Command(environment, options).c_str());
        EXPECT_THAT(WEXITSTATUS(status), testing::AnyOf(1, 2));
        const std::string said = ReadFile(log).value_or("");
        EXPECT_THAT(said, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_TRUE(ReadFile(save) == before);
        EXPECT_EQ(Preferences(save).All().size(), 1u);
    }

    static constexpr const char* OFFSCREEN = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

    // Has to be declared before the three paths, which are initialized from it.
    TempFolder folder;
    fs::path data = folder.path / "data";
    fs::path save = data / "preferences.db";
    fs::path log = folder.path / "log";
};

TEST_F(BadStartTest, ABadCommandLineIsNamed) {
    const fs::path settings = folder.path / "mine.json";
    ExpectRefusal("--frobnicate", "--frobnicate");
    ExpectRefusal("--size 12x", "--size");
    ExpectRefusal("--env testing", "testing");
    ExpectRefusal("--assets /nowhere", "/nowhere");
    ExpectRefusal("--settings " + settings.string(), "mine.json");
    // Also where the sound library finds no sound card and would have its say.
    ExpectRefusal("--settings " + settings.string(), "mine.json", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa");
    // Until here mine.json did not exist. Now it holds 100000 nested arrays that are never closed,
    // which would exhaust the stack of a parser that recurses without a limit.
    ASSERT_TRUE(WriteFile(settings, std::string(100000, '[')));
    ExpectRefusal("--settings " + settings.string(), "mine.json");
}

TEST_F(BadStartTest, AMissingOrMalformedAssetIsNamed) {
    // A null content leaves the file out; a text replaces what is in it.
    const std::pair<fs::path, const char*> cases[] = {
        {"definitions.json", nullptr},
        {"definitions.json", R"({"groups": [{"ROOT")"},
        {"localization.csv", nullptr},
        {"fonts/RobotoSlab-Bold.otf", "not a font"},
        {"art/ui/app_icon.svg", "not a picture"},
    };
    for (const auto& [file, content] : cases) {
        const TempFolder assets;
        LinkAssetsExcept(Assets::DefaultFolder(), assets.path, file);
        ASSERT_TRUE(!content || WriteFile(assets.path / file, content));
        ExpectRefusal("--assets " + assets.path.string(), file.stem());
    }
}

TEST_F(BadStartTest, WithoutADisplayItSaysSo) {
    // Without a runtime folder the Wayland library would add a complaint of its own.
    for (const char* environment : {"", "XDG_RUNTIME_DIR=", "XDG_RUNTIME_DIR= DISPLAY=:9999"}) {
        // The third argument replaces OFFSCREEN, so no video driver is forced.
        ExpectRefusal("", "no display", environment);
    }
}

TEST_F(BadStartTest, ASecondCopySaysSo) {
    const Platform first({data, true});
    ExpectRefusal("", "already running");
}

TEST_F(BadStartTest, WithoutAnAudioDeviceItPlaysOn) {
    // It is asked to quit once its first frame is saved.
    const std::string game = Command("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=absent", "");
    // The loop ends when the -wal file beside the save has content, or when the process is gone,
    // so an early exit cannot hang the test. The final wait makes the game's exit status that of
    // the script.
    const std::string script = fmt::format(
        "{} & until [ -s {}-wal ] || ! kill -0 $!; do sleep 0.1; done; kill $!; wait $!", game, save.string());
    EXPECT_EQ(std::system(script.c_str()), 0) << ReadFile(log).value_or("");
    const Preferences after(save);
    EXPECT_EQ(after.GetInt("coin_count"), 77);
    EXPECT_TRUE(after.HasKey("nickname"));
}

}  // namespace
}  // namespace tarnholt
