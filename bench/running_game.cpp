/*
 * Builds a hidden game in a temporary data folder and plays it frame by frame, timing each frame.
 * Frame does the work: it steps the engine, draws and waits for the device. FramesFor turns a
 * duration into a condition for FramesUntil, which calls Frame until that condition holds.
 */
#include "running_game.h"

#include <SDL.h>
#include <malloc.h>

#include "app/game.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "ui/framework/window_controller.h"

namespace tarnholt {
namespace {

constexpr std::string_view FIRST_LOCATION_WINS = "wins_location_1";
// Above every mission that game_bench.cpp enters, which run from 14 to 25.
constexpr int SEASONED_WINS = 26;
constexpr int SEASONED_XP = 900;
/// Real seconds that the virtual clock may take for whatever game time.
constexpr double PATIENCE = 60;

void Season(Preferences& save) {
    using namespace Data::TutorialIDs;
    save.SetInt(std::string(FIRST_LOCATION_WINS), SEASONED_WINS);
    save.SetInt(std::string(Keys::XP), SEASONED_XP);
    for (const int lesson : {INTRO, DRAG_AND_DROP, SWIPE, BOOSTER, UPGRADES}) save.SetInt(Keys::TUTORIAL(lesson), 1);
    for (const std::string_view hint : LocalStore::tutorialToolTipKeys) save.SetInt(Keys::Tooltip(hint), 1);
}

}  // namespace

void WaitForDevice() {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    // One RGBA32 pixel is four bytes, just what `pixel` holds, and its size is also the row pitch.
    SDL_RenderReadPixels(Screen::instance->NativeRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

RunningGame::RunningGame(const std::string& scene, bool seasoned) {
    Options options;
    options.dataFolder = _folder.path;
    options.scene = scene;
    EngineOptions engineOptions = MakeEngineOptions(options);
    engineOptions.screen.headless = true;
    engineOptions.seed = 1;
    _engine = std::make_unique<Engine>(engineOptions);
    // Preferences come with the engine, and StartGame must find the save already seasoned, so this
    // belongs between the two.
    if (seasoned) Season(*Preferences::instance);
    StartGame(options);
}

RunningGame::~RunningGame() = default;

double RunningGame::Frame() {
    const Clock::time_point start = Clock::now();
    // Measured from start to start, so time spent between calls counts too. The first frame's
    // delta also covers the constructor's body.
    const double sinceLast = std::chrono::duration<double>(start - std::exchange(_lastFrame, start)).count();
    _engine->Step(virtualClock ? Engine::FRAME_TIME : sinceLast);
    // With drawEvery = 4, frames 4, 8 and 12 are drawn. It must not be 0 on the virtual clock.
    if (!virtualClock || ++_frames % drawEvery == 0) {
        _engine->Draw();
        WaitForDevice();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double RunningGame::FramesFor(double seconds) {
    if (virtualClock) {
        int frames = ToInt(seconds / Engine::FRAME_TIME);
        // The condition is asked before each frame: from 180 it is false 180 times, then true, so
        // exactly 180 frames run.
        return FramesUntil([&] { return frames-- <= 0; }, PATIENCE);
    }
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // FramesUntil asks the condition before it checks the limit, so a slow last frame ends the run
    // without a throw.
    return FramesUntil([&] { return Clock::now() >= end; }, seconds + 1);
}

bool RunningGame::IsMenuOpen() {
    // Asked from the first frame on, when the window controller may not exist yet.
    return WindowController::instance && WindowController::instance->FindOpenWindow("MainMenuWindow");
}

size_t RunningGame::HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out blocks that malloc mapped on their own, as it does for large ones;
    // hblkhd adds them.
    return heap.uordblks + heap.hblkhd;
}

size_t RunningGame::TextureMemory() { return Screen::instance->TextureBytes(); }

}  // namespace tarnholt
