/*
 * Runs an Engine with no display and plays the game on it, starting it lazily. Preferences set
 * beforehand wait in a map until Game() builds the engine and writes them. Waits, taps, drags,
 * keys and text all pass through Step, which moves the wall clock, counts the frame and calls
 * afterFrame. Reach ties the parts together: it polls for a tap point, scrolls when none turns up,
 * and polls again.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cstdlib>

#include "app/game.h"
#include "drive/visible.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"

namespace tarnholt {
namespace {

/// Noon UTC on 1 January 2025, so that every run sees the same calendar.
constexpr double WALL_START = 1735732800;
constexpr double PATIENCE = 2;
constexpr int DRAG_FRAMES = 20;
constexpr int MOST_SCROLL_DRAGS = 200;

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)), _wallClock(WALL_START) {
    if (_options.dataFolder.empty()) _options.dataFolder = _throwAwayFolder.emplace().path;
}

// Defined here because the header only declares Engine. Members go in reverse order, so the engine
// is gone before the throw-away folder and the clock it reads.
Driver::~Driver() = default;

void Driver::SetPreferences(const PreferenceMap& values) {
    for (const auto& [key, value] : values) SetPreference(key, value);
}

void Driver::SetPreference(const std::string& key, const PreferenceValue& value) {
    if (_engine) throw DriveFailure("a preference can be set only before the game starts, or straight after a restart");
    _presets[key] = value;
}

Engine& Driver::Game() {
    if (_engine) return *_engine;
    EngineOptions engineOptions = MakeEngineOptions(_options);
    engineOptions.screen.headless = true;
    engineOptions.echoLog = std::getenv("TARNHOLT_LOG") != nullptr;
    // Each start gets the next seed, so a restart plays differently and yet the same in every run:
    // with no seed given, 1 and then 2.
    engineOptions.seed = _options.seed.value_or(1) + _starts++;
    engineOptions.wallClock = [this] { return _wallClock; };
    _engine = std::make_unique<Engine>(engineOptions);

    Preferences& save = *Preferences::instance;
    // Written once the engine exists and before the game starts. The exchange empties the map, so
    // a restart does not write old presets over the save.
    for (const auto& [key, value] : std::exchange(_presets, {})) {
        const int* number = std::get_if<int>(&value);
        number ? save.SetInt(key, *number) : save.SetString(key, std::get<std::string>(value));
    }
    StartGame(_options);
    _engine->Step();
    return *_engine;
}

void Driver::Quit() {
    if (_engine && !_engine->Quit()) throw DriveFailure(Preferences::instance->WriteError());
    _engine.reset();
}

void Driver::Step(int frames) {
    Engine& engine = Game();
    for (int i = 0; i < frames; ++i) {
        _wallClock += Engine::FRAME_TIME;
        engine.Step();
        ++_frames;
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(double seconds) { Step(ToInt(std::round(seconds / Engine::FRAME_TIME))); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Game();
    // The condition is tested before the first frame, so one that holds already costs none. The
    // limit is real time, not the virtual clock.
    for (const double end = Time::RealNow() + seconds; !condition(); Step()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

Vec2 Driver::Reach(const std::string& name) {
    std::optional<Vec2> pixel, before;
    // The same answer two frames running means that the control has come to rest.
    const auto isReached = [&] {
        before = std::exchange(pixel, std::nullopt);
        for (const GameObject* object : FindShown(name)) {
            if ((pixel = TapPoint(*object))) break;
        }
        return pixel && before && Length(*pixel - *before) < 1;
    };
    // When time runs out on a control that still moves, its latest pixel is good enough.
    if (WaitUntil(isReached, PATIENCE) || pixel) return *pixel;

    const auto shown = FindShown(name);
    if (shown.empty()) throw DriveFailure(name + " is not visible");
    // Scrolling runs frames in which the object may be destroyed, so it is held by a handle and
    // tested again below.
    const Handle<const GameObject> object = shown.front();
    ScrollTo(*object);
    if (WaitUntil(isReached, PATIENCE) || pixel) return *pixel;

    const GameObject* cover = object ? EventSystem::HitTest(PixelRect(*object).Center()) : nullptr;
    throw DriveFailure(name + " cannot be tapped" + (cover ? ": the tap would go to " + PathOf(*cover) : ""));
}

void Driver::ScrollTo(const GameObject& object) {
    const Handle<const GameObject> target = &object;
    for (int drags = 0; target && drags < MOST_SCROLL_DRAGS; ++drags) {
        const Vec2 middle = PixelRect(object).Center();
        const ScrollView* hiding = nullptr;
        // Goes from the innermost list outwards and keeps the last that hides the middle, so the
        // outermost is dragged first. In a window 400 high, hidden means more than 180 from its
        // centre.
        for (auto* view = object.Parent()->GetInParent<ScrollView>(); view;
             view = view->Object().Parent()->GetInParent<ScrollView>()) {
            const Rect window = PixelRect(view->Object());
            const int axis = view->IsVertical();
            if (std::abs(middle[axis] - window.Center()[axis]) > window.Size()[axis] * 0.45f) hiding = view;
        }
        if (!hiding) return;

        const Rect window = PixelRect(hiding->Object());
        const int axis = hiding->IsVertical();
        Vec2 pull{};
        // At most 80% of the window, and the drag is centred on it, so both ends stay inside. With
        // a window from 100 to 500 and a middle at 900, the pull is -320 and the drag runs from
        // 460 to 140.
        pull[axis] =
            std::clamp(window.Center()[axis] - middle[axis], -window.Size()[axis] * 0.8f, window.Size()[axis] * 0.8f);
        Drag(window.Center() - pull / 2.f, window.Center() + pull / 2.f);
        Wait(0.4);
        // A list that hardly moved is at its end, and more drags would not help.
        if (target && Length(PixelRect(object).Center() - middle) < 2) return;
    }
}

void Driver::Tap(Vec2 pixel) {
    Game();
    PlayTap(pixel, [this] { Step(); });
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Game();
    PlayDrag(from, to, DRAG_FRAMES, [this] { Step(); });
}

void Driver::PressKey(const std::string& name) {
    const auto key = KeyFromName(name);
    if (!key) throw DriveFailure("there is no key named " + name);
    Game();
    Input::instance->Post({.type = InputEvent::Type::KEY, .key = *key});
    Input::instance->Post({.type = InputEvent::Type::KEY_UP, .key = *key});
    Step();
}

void Driver::Type(const std::string& text) {
    Game();
    Input::instance->Post({.type = InputEvent::Type::TEXT, .text = text});
    Step();
}

void Driver::SaveShot(const std::filesystem::path& file) {
    const std::string png = Game().Screenshot().EncodePng();
    if (!WriteFile(std::filesystem::absolute(file), png)) throw DriveFailure("cannot write " + file.string());
}

}  // namespace tarnholt
