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

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

}  // namespace tarnholt
