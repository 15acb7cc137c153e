#include "drive/stress/monkey.h"

#include <algorithm>
#include <cmath>

#include "drive/script.h"
#include "drive/stress/child_process.h"
#include "drive/stress/soundness.h"
#include "drive/visible.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace tarnholt {
namespace {

constexpr int FRAMES_BETWEEN_DRAWS = 90;
constexpr int LONGEST_FIGHT = 9000;
/// Five minutes of trying every control.
constexpr int FRAMES_TO_FIND_HOME = 18000;
/// An hour, however much the way home gets on.
constexpr int LONGEST_WAY_HOME = 216000;
/// Long enough for whatever is on its way in or out.
constexpr int SETTLING_FRAMES = 45;
/// Some windows end by themselves once left alone, as the crate window does 3 s after its last crate: a player who
/// keeps tapping its video button never sees that, and one who waits does.
constexpr int PATIENT_FRAMES = 300;

/// The developer's login button opens the first screen of the server mode, which by design has no way back.
bool IsOneWay(const GameObject& object) { return object.name == "SimulateButton"; }

void CollectControls(const GameObject& object, std::vector<const GameObject*>& controls) {
    if (!object.IsActiveSelf() || object.ignoresPointer || IsOneWay(object)) return;
    if (object.Get<PointerHandler>() && !object.Get<Blocker>()) controls.push_back(&object);
    for (const auto& child : object.Children()) CollectControls(*child, controls);
}

/// The rows of a list are one kind of control, so that a long list does not crowd out the rest.
std::string KindOf(const GameObject& control) {
    std::string kind = PathOf(control);
    std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
    return kind;
}

}  // namespace

bool IsOnOneWay(Vec2 pixel) {
    for (const GameObject* object : FindVisible("SimulateButton")) {
        if (IsOneWay(*object) && VisiblePixelRect(*object).Contains(pixel)) return true;
    }
    return false;
}

void Monkey::UseSave(const PreferenceMap& save) {
    for (const auto& [key, value] : save) {
        if (const int* number = std::get_if<int>(&value)) {
            _Do("set {} {}", key, *number);
        } else {
            _Do("set {} \"{}\"", key, std::get<std::string>(value));
        }
    }
}

void Monkey::Play(int64_t frames) {
    const int64_t end = _driver.Frames() + frames;
    for (_Wait(1); _driver.Frames() < end; _Check()) {
        const bool inBattle = IsInBattle();
        if (inBattle && !_wasInBattle) _fightsUntil = _driver.Frames() + (_random.Int(0, 3) ? 0 : LONGEST_FIGHT);
        _wasInBattle = inBattle;
        inBattle&& _driver.Frames() < _fightsUntil&& _random.Int(0, 30) ? _Fight() : _Act();
    }
}

void Monkey::FindWayHome() {
    _Do("# Looking for the way back");
    _uses.clear();
    // A save may hold hundreds of crates to open one tap at a time, and a lesson ends only once its enemies fall: each
    // crate opened or enemy felled is a step on the way, up to a point. A pile that an hour of tapping does not clear
    // strands the player all the same.
    int cratesLeft = CratesLeft();
    int stepsLeft = cratesLeft + LessonEnemiesLeft();
    const int64_t last = _driver.Frames() + LONGEST_WAY_HOME;
    for (int64_t end = _driver.Frames() + FRAMES_TO_FIND_HOME; !IsHome(); _Check()) {
        cratesLeft = CratesLeft();
        if (const int left = cratesLeft + LessonEnemiesLeft(); left < stepsLeft) {
            end = std::min(last, _driver.Frames() + FRAMES_TO_FIND_HOME);
        }
        stepsLeft = cratesLeft + LessonEnemiesLeft();
        if (_driver.Frames() > end) throw DriveFailure("a dead end: nothing leads to the main menu or a battle");
        // Someone who finds a pile of crates in the way opens them, as the window asks, more often than not.
        if (cratesLeft > 0 && _random.Int(0, 3) > 0 && _OpenCrate()) {
            _Wait(SETTLING_FRAMES);
            continue;
        }
        const int choice = _random.Int(0, 7);
        choice == 0 ? _TapBlindly() : choice == 1 ? _Drag() : choice == 2 ? void() : _Tap();
        _Wait(choice == 2 ? PATIENT_FRAMES : SETTLING_FRAMES);
    }
}

void Monkey::_Run(const std::string& line) {
    _script << line << std::endl;
    ReportProgress();
    RunScriptLine(_driver, line);
}

void Monkey::_Wait(int frames) {
    if (frames > 0) _Do("wait {:.3f}", frames * Engine::FRAME_TIME);
}

void Monkey::_Check() {
    if (!FindDisorder().empty()) _Wait(SETTLING_FRAMES);
    if (const std::string disorder = FindDisorder(); !disorder.empty()) throw DriveFailure(disorder);
    if (_driver.Frames() < _nextDraw) return;
    _nextDraw = _driver.Frames() + FRAMES_BETWEEN_DRAWS;
    _Do("draw");
}

std::optional<Monkey::Target> Monkey::_PickControl(bool (*wanted)(std::string_view)) {
    std::vector<const GameObject*> controls;
    for (const Canvas* canvas : Canvas::All()) CollectControls(canvas->Object(), controls);
    std::map<std::string, std::vector<const GameObject*>> kinds;
    for (const GameObject* control : controls) {
        if (!wanted || wanted(control->name)) kinds[KindOf(*control)].push_back(control);
    }

    // Hit testing is slow, so the kinds draw lots first and are tested in that order.
    std::multimap<float, std::string> lots;
    for (const auto& [kind, members] : kinds) {
        lots.emplace(-std::log1p(-_random.Value()) * std::sqrt(1.f + static_cast<float>(_uses[kind])), kind);
    }
    for (const auto& [lot, kind] : lots) {
        std::vector<const GameObject*>& members = kinds[kind];
        std::rotate(members.begin(), members.begin() + _random.Int(0, static_cast<int>(members.size())), members.end());
        for (const GameObject* control : members) {
            const std::optional<Vec2> pixel = TapPoint(*control);
            if (!pixel) continue;
            ++_uses[kind];
            return Target{*pixel, PathOf(*control)};
        }
    }
    return std::nullopt;
}

}  // namespace tarnholt
