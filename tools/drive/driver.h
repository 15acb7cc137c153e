#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/options.h"
#include "engine/platform/temp_folder.h"
#include "engine/storage/preferences.h"

namespace tarnholt {

class Engine;
class GameObject;

/// The game did not do what was expected of it.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game with no display, on a virtual clock, and plays it through real pointer and key events. The game
/// starts with the first call that needs it. A name is what FindVisible takes.
class Driver {
public:
    /// Without a data folder in the options it uses a throw-away one.
    explicit Driver(Options options);
    ~Driver();

    /// Writes to the save; only while the game is not running.
    void SetPreference(const std::string& key, const PreferenceValue& value);
    void SetPreferences(const PreferenceMap& values);
    bool IsRunning() const { return _engine != nullptr; }
    Engine& Game();
    /// Quits; the next call starts the game again on the same save.
    void Quit();

    /// Frames stepped so far, across restarts.
    int64_t Frames() const { return _frames; }
    std::function<void()> afterFrame;

    void Step(int frames = 1);
    void Wait(double seconds);
    /// False when the condition has not held within that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void SkipClock(double seconds) { _wallClock += seconds; }

    /// A pixel at which a finger reaches the named control. It scrolls to a control in a list, gives an animation a
    /// moment to finish, and fails when the control is missing or stays covered.
    Vec2 Reach(const std::string& name);
    /// Drags the lists around an object until its middle is in view.
    void ScrollTo(const GameObject& object);
    void Tap(const std::string& name) { Tap(Reach(name)); }
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(const std::string& name);
    void Type(const std::string& text);

    void SaveShot(const std::filesystem::path& file);

private:
    Options _options;
    std::optional<TempFolder> _throwAwayFolder;
    double _wallClock;
    int _starts = 0;
    int64_t _frames = 0;
    PreferenceMap _presets;
    std::unique_ptr<Engine> _engine;
};

}  // namespace tarnholt
