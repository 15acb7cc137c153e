/*
 * Runs the game from the command line to the exit code. Play owns the engine for the whole
 * session, and any standard exception from it ends in main as a message and a failure code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"

namespace tarnholt {
namespace {

constexpr int ICON_WIDTH = 128;

void Play(const Options& options) {
    Engine engine(MakeEngineOptions(options));
    StartGame(options);
    Screen::instance->SetIcon(SpriteLibrary::instance->Get("ui/app_icon").Rasterise(ICON_WIDTH));
    engine.Run();
    // A false Quit becomes an exception with the preferences' write error, so the player is told
    // and the exit code shows failure.
    if (!engine.Quit()) throw std::runtime_error(Preferences::instance->WriteError());
}

}  // namespace
}  // namespace tarnholt

int main(int argc, char** argv) {
    using namespace tarnholt;
    Options options;
    // A value here ends the program before an engine is built.
    if (const auto exitCode = ParseOptions("Tarnholt: hold the line.", options, argc, argv)) return *exitCode;
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnholt: {}\n", error.what());
        Platform::ShowMessageBox("Tarnholt", error.what());
        return EXIT_FAILURE;
    }
}
