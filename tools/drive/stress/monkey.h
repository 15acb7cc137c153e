#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <ostream>

#include "drive/driver.h"
#include "engine/base/random.h"

namespace tarnholt {

/// Whether a tap there would take a control that leads where nothing leads back, and that the monkey leaves alone.
bool IsOnOneWay(Vec2 pixel);

/// A player who does anything at all, mostly to the controls that are in view. Whatever it does is a line of a driver
/// script, written down before it is run, so the script repeats the whole game up to a crash.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed, std::ostream& script) : _driver(driver), _random(seed), _script(script) {}

    /// Before the game starts.
    void UseSave(const PreferenceMap& save);
    /// Plays at least that many frames. Throws a DriveFailure when the game breaks one of its rules.
    void Play(int64_t frames);
    /// Plays until the main menu or a battle is in the player's hands. Throws a DriveFailure at a dead end.
    void FindWayHome();

private:
    struct Target {
        Vec2 pixel;
        std::string path;
    };

    template <typename... Args>
    void _Do(fmt::format_string<Args...> format, Args&&... args) {
        _Run(fmt::format(format, std::forward<Args>(args)...));
    }
    void _Run(const std::string& line);
    void _Wait(int frames);
    void _Check();

    /// Prefers the controls that it has used least. `wanted` is asked with a control's name.
    std::optional<Target> _PickControl(bool (*wanted)(std::string_view) = nullptr);
    Vec2 _AnyPixel();
    Vec2 _Aim();

    void _Act();
    void _Fight();
    void _Tap();
    /// Taps the crate, or the button that collects what it held, when a crate window asks for it.
    bool _OpenCrate();
    void _TapBlindly();
    void _TapTwice();
    void _TapWithTwoFingers();
    void _Drag();
    void _HoldWhileTapping();
    void _TurnWheel();
    void _PressKey();
    void _Type();
    void _Resize();
    void _JumpClock();
    void _Minimise();
    void _Restart();
    void _Idle();

    Driver& _driver;
    Random _random;
    std::ostream& _script;
    std::map<std::string, int> _uses;
    int64_t _nextDraw = 0;
    /// Until this frame it fights in earnest, or it would hardly ever see the end of a battle.
    int64_t _fightsUntil = 0;
    bool _wasInBattle = false;
};

}  // namespace tarnholt
