#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform/temp_folder.h"

namespace tarnholt {

/// The device works in the background; reading a pixel back waits until it has finished the frame.
void WaitForDevice();

/// The whole game as the player runs it, in a window of 1280x720 that nobody sees, on the real clock. Every frame is
/// stepped and drawn, and the device finishes it before the next one starts, so a frame's time is all its own.
class RunningGame {
public:
    /// An empty scene is the loading scene, as at a plain launch. With `seasoned`, the save has won missions and seen
    /// every lesson and hint, so that nothing stands between the menu and a battle.
    RunningGame(const std::string& scene, bool seasoned);
    ~RunningGame();

    /// On the virtual clock a frame is 1/60 s of game time however long it took, and only one in `drawEvery` is drawn.
    bool virtualClock = false;
    int drawEvery = 1;

    /// Seconds that the frame took.
    double Frame();
    /// Plays on until `done` holds, and returns the slowest frame's seconds. Throws when it does not hold in time.
    template <typename Condition>
    double FramesUntil(Condition done, double seconds);
    double FramesFor(double seconds);

    static bool IsMenuOpen();
    /// In bytes. The CPU renderer keeps its textures on the heap, so there the first includes the second.
    static size_t HeapInUse();
    static size_t TextureMemory();

private:
    using Clock = std::chrono::steady_clock;

    int64_t _frames = 0;
    TempFolder _folder;
    std::unique_ptr<Engine> _engine;
    /// When the last frame began.
    Clock::time_point _lastFrame = Clock::now();
};

template <typename Condition>
double RunningGame::FramesUntil(Condition done, double seconds) {
    double slowest = 0;
    for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); !done();) {
        if (Clock::now() > end) throw std::runtime_error("the game did not get there in time");
        slowest = std::max(slowest, Frame());
    }
    return slowest;
}

}  // namespace tarnholt
