/*
 * Builds the services, drives the frame through them and takes them down again. Run waits for the
 * pacer, pumps the desktop's events, steps and draws; Step brings clock and input up to date
 * before the scene tree runs, so game code sees this frame's state. Drawing and screenshots go
 * through the same painter and do not advance the frame.
 */
#include "engine/engine.h"

#include "engine/animation/rig_library.h"
#include "engine/audio/audio_device.h"
#include "engine/base/random.h"
#include "engine/input/event_pump.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/platform.h"
#include "engine/render/fonts.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_tree.h"
#include "engine/storage/preferences.h"
#include "engine/time/frame_pacer.h"
#include "engine/ui/event_system.h"

namespace tarnholt {

/// In the order of their dependence: the scene goes first, while all that it may still call is there.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : log(options.echoLog),
          assets(options.assetsFolder),
          platform({options.dataFolder, options.screen.headless}),
          screen(options.screen),
          preferences(options.keepsSave ? options.dataFolder / "preferences.db" : std::filesystem::path()),
          audio(options.screen.headless) {}

    // Members are built from the top down and destroyed from the bottom up, whatever the order of
    // the initialiser list, so a new service belongs below those that it uses.
    LogStream log;
    MainThreadQueue mainThread;
    Assets assets;
    Platform platform;
    Screen screen;
    Preferences preferences;
    AudioDevice audio;
    HttpClient http;
    Fonts fonts;
    SpriteLibrary sprites;
    RigLibrary rigs;
    Input input;
    EventSystem events;
    ScenePainter scenePainter;
    SceneManager scenes;
    SceneTree tree;
};

Engine::Engine(const EngineOptions& options) {
    // The instance, the clock and the random streams are set before the services are built, so
    // that their constructors can already use them. Root() cannot be called until make_unique has
    // returned.
    instance = this;
    Time::Reset(options.wallClock);
    Random::SeedStreams(options.seed);
    _services = std::make_unique<Services>(options);
    _services->platform.OnPauseChanged.Connect(this, [this](bool paused) { _services->audio.SetSuspended(paused); });
}

Engine::~Engine() {
    // The services end before the clock is reset, so their destructors still run on this engine's
    // clock.
    _services.reset();
    Time::Reset();
}

GameObject& Engine::Root() { return _services->tree.Root(); }

void Engine::Step(double realSeconds) {
    Services& services = *_services;
    services.screen.MarkFrameStart();
    Time::Advance(realSeconds);
    services.input.Update();
    services.events.Update();
    services.mainThread.Update();
    services.http.Update();
    services.log.Update();
    services.scenes.Update();
    services.tree.RunFrame();
    services.audio.Update(Time::RealDelta());
    // Comes after the tree, so what the game changes in this frame is in this frame's commit.
    services.preferences.Commit();
}

const DrawList& Engine::BuildDrawList() {
    Screen& screen = _services->screen;
    return screen.Record(screen.Size(), [this](Painter& painter) { _services->scenePainter.PaintScreen(painter); });
}

void Engine::Draw() {
    _services->screen.Submit(BuildDrawList());
    _services->screen.Present();
}

Bitmap Engine::Screenshot() {
    Screen& screen = _services->screen;
    return screen.Capture(screen.Size(), [this](Painter& painter) { _services->scenePainter.PaintScreen(painter); });
}

void Engine::Run() {
    FramePacer pacer;
    // Tested once a round: a quit that arrives in PumpEvents still gets its step and its drawing.
    while (!_services->platform.IsQuitRequested()) {
        // Measured before the pump, which may block while the game is paused, so that wait is not
        // part of this step's seconds.
        const double seconds = pacer.WaitForFrame(targetFrameRate, _services->screen.SyncRate());
        PumpEvents();
        Step(seconds);
        Draw();
    }
}

bool Engine::Quit() { return _services->preferences.Flush(); }

}  // namespace tarnholt
