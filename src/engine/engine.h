#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/handle.h"
#include "engine/render/screen.h"

namespace tarnholt {

class GameObject;

struct EngineOptions {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    /// A headless screen also means no sound and no contact with the desktop.
    ScreenOptions screen;
    /// False leaves the save alone and holds the preferences in memory, for tools.
    bool keepsSave = true;
    /// Repeats the log on stderr.
    bool echoLog = false;
    uint64_t seed = 0;
    /// Seconds since 1970; empty for the system's clock.
    std::function<double()> wallClock;
};

/// Owns the scene tree and the services under it, and runs the frame. One exists at a time; when it is gone, so is
/// everything that the game made.
class Engine : public Tracked {
public:
    static inline Handle<Engine> instance;
    /// The frame of the virtual clock.
    static constexpr double FRAME_TIME = 1.0 / 60;

    explicit Engine(const EngineOptions& options);
    ~Engine() override;

    GameObject& Root();
    int targetFrameRate = 60;

    /// One frame, up to and including the save's commit, without drawing.
    void Step(double realSeconds = FRAME_TIME);
    /// Collects the frame's triangles, without handing them to the device.
    const DrawList& BuildDrawList();
    void Draw();
    Bitmap Screenshot();

    /// Steps and draws on the real clock until the player quits.
    void Run();
    /// Returns whether the save is whole on the disk. An engine that is destroyed without this, as after an
    /// exception, saves nothing of its unfinished frame.
    bool Quit();

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

}  // namespace tarnholt
