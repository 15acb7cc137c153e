/*
 * Runs an engine frame by frame on a clock that the test owns. Waiting, tapping and dragging all
 * come down to Step, which moves the wall clock and the engine together.
 */
#include "support/engine_test.h"

#include "engine/input/gestures.h"
#include "engine/platform/assets.h"

namespace tarnholt {

EngineTest::EngineTest() { RestartEngine(); }

EngineTest::~EngineTest() = default;

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        wallClock += Engine::FRAME_TIME;
        engine->Step();
    }
}

// Rounds to whole frames, so a wait of less than half a frame steps none.
void EngineTest::Wait(double seconds) { Step(ToInt(std::round(seconds / Engine::FRAME_TIME))); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the deadline, so one that already holds costs no frame.
    for (const double end = Time::RealNow() + seconds; !condition(); Step()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

void EngineTest::Tap(Vec2 pixel) {
    PlayTap(pixel, [this] { Step(); });
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    PlayDrag(from, to, frames, [this] { Step(); });
}

void EngineTest::RestartEngine() {
    // The old engine quits and is destroyed before its successor opens the same data folder.
    if (engine) engine->Quit();
    engine.reset();
    engine = std::make_unique<Engine>(EngineOptions{.assetsFolder = Assets::DefaultFolder(),
                                                    .dataFolder = dataFolder,
                                                    .screen = {.headless = true},
                                                    .seed = 1,
                                                    .wallClock = [this] { return wallClock; }});
}

}  // namespace tarnholt
