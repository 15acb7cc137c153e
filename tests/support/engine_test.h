#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// A test with a headless engine on a virtual clock, the real assets and an empty data folder.
class EngineTest : public testing::Test {
protected:
    /// The wall clock at the start of every test: noon UTC on 1 January 2025.
    static constexpr double WALL_START = 1735732800;

    EngineTest();
    ~EngineTest() override;

    GameObject& Root() { return engine->Root(); }
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false when it has not within that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// A press and a release at a pixel, and a drag between two, through hit testing.
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    /// Quits, and starts a new engine on the same data folder.
    void RestartEngine();

    TempFolder folder;
    std::filesystem::path dataFolder = folder.path;
    /// Runs with the frames; a test may move it.
    double wallClock = WALL_START;
    std::unique_ptr<Engine> engine;
};

}  // namespace tarnholt
