/*
 * Turns random draws into lines of driver script. _Act picks among general actions by weight,
 * while _Fight favours the controls that give battle orders and falls back on _Act. Most actions
 * aim through _PickControl, or at any pixel that IsOnOneWay does not rule out, and pass their text
 * to _Do. Waits between the lines are script lines too, so the pace of the game is recorded along
 * with the taps.
 */
#include "drive/stress/monkey.h"
#include "engine/render/screen.h"

namespace tarnholt {
namespace {

constexpr int MINUTE = 60;
constexpr int DAY = 24 * 60 * MINUTE;

bool IsOrder(std::string_view name) {
    return name.starts_with("ItemButton") || name.starts_with("TrenchActionButton") || name.starts_with("MoneyBonus");
}

bool IsCrateControl(std::string_view name) { return name == "CrateButton" || name == "CollectButton"; }

std::string Words(Vec2 pixel) { return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y); }

}  // namespace

void Monkey::_Act() {
    // The shares add up to 1000, the bound of the roll, so each roll runs exactly one action. A
    // change to one share has to be made up by another.
    static constexpr std::pair<int, void (Monkey::*)()> ACTIONS_PER_THOUSAND[] = {
        {550, &Monkey::_Tap},      {50, &Monkey::_TapBlindly},
        {80, &Monkey::_TapTwice},  {50, &Monkey::_TapWithTwoFingers},
        {70, &Monkey::_Drag},      {25, &Monkey::_HoldWhileTapping},
        {15, &Monkey::_TurnWheel}, {60, &Monkey::_PressKey},
        {15, &Monkey::_Type},      {4, &Monkey::_Resize},
        {15, &Monkey::_JumpClock}, {5, &Monkey::_Minimise},
        {1, &Monkey::_Restart},    {60, &Monkey::_Idle},
    };
    int roll = _random.Int(0, 1000);
    for (const auto& [share, action] : ACTIONS_PER_THOUSAND) {
        // Once an action has run, the roll falls below 0 and the rest are skipped. A roll of 610
        // becomes 60, then 10, which is under 80 and taps twice, and then -70.
        if (roll >= 0 && roll < share) (this->*action)();
        roll -= share;
    }
    // One wait in four is very short, so that some actions come while the last one is still taking
    // effect.
    _Wait(_random.Int(0, 4) == 0 ? _random.Int(1, 6) : _random.Int(6, 45));
}

void Monkey::_Fight() {
    const auto order = _PickControl(IsOrder);
    if (!order) return _Act();
    if (_random.Int(0, 3) == 0) {
        _Do("drag {} {}  # {}", Words(order->pixel), Words(_AnyPixel()), order->path);
    } else {
        _Do("tap {}  # {}", Words(order->pixel), order->path);
    }
    _Wait(_random.Int(10, 60));
}

Vec2 Monkey::_AnyPixel() {
    Vec2 pixel;
    do {
        // Braces fix the order of the two draws, which function arguments would not.
        pixel = Vec2{_random.Value(), _random.Value()} * Vec2(Screen::instance->Size());
    } while (IsOnOneWay(pixel));
    return pixel;
}

Vec2 Monkey::_Aim() {
    const auto target = _PickControl();
    if (!target) return _AnyPixel();
    // The path gets a line of its own, because the caller has yet to compose the line that uses
    // the pixel.
    _Do("# {}", target->path);
    return target->pixel;
}

bool Monkey::_OpenCrate() {
    const auto crate = _PickControl(IsCrateControl);
    if (crate) _Do("tap {}  # {}", Words(crate->pixel), crate->path);
    // False means that nothing was tapped, and FindWayHome goes on to try something else.
    return crate.has_value();
}

void Monkey::_Tap() { _Do("tap {}", Words(_Aim())); }

void Monkey::_TapBlindly() { _Do("tap {}", Words(_AnyPixel())); }

void Monkey::_TapTwice() {
    // The pixel is kept, so the second tap lands on the same spot even if the first has put
    // something else there.
    const std::string pixel = Words(_Aim());
    _Do("tap {}", pixel);
    _Wait(_random.Int(0, 12));
    _Do("tap {}", pixel);
}

void Monkey::_TapWithTwoFingers() {
    const std::string pixels[] = {Words(_Aim()), Words(_Aim())};
    for (const int finger : {0, 1}) _Do("press {} {}", finger, pixels[finger]);
    _Wait(1);
    _Do("release 0 {}", pixels[0]);
    // Half the time the product is 0, and the second finger lifts without a wait after the first.
    _Wait(_random.Int(0, 2) * _random.Int(1, 30));
    _Do("release 1 {}", pixels[1]);
}

/// The finger does not rest before it lifts, so lists are flung.
void Monkey::_Drag() {
    const Vec2 from = _random.Int(0, 4) ? _Aim() : _AnyPixel();
    // Stretches the range to a tenth beyond each edge: on a screen 1000 wide, x runs from -100 to
    // 1100.
    const Vec2 to = _AnyPixel() * 1.2f - 0.1f * Vec2(Screen::instance->Size());
    _Do("press 0 {}", Words(from));
    for (const float share : {0.3f, 0.7f, 1.f}) {
        _Wait(_random.Int(1, 5));
        _Do("move 0 {}", Words(Lerp(from, to, share)));
    }
    _Do("release 0 {}", Words(to));
}

void Monkey::_HoldWhileTapping() {
    const Vec2 from = _Aim();
    // Half the time the finger stays where it was pressed, which makes a long hold instead of a
    // drag.
    const std::string to = Words(_random.Int(0, 2) ? from : _AnyPixel());
    _Do("press 1 {}", Words(from));
    _Wait(2);
    _Do("move 1 {}", to);
    _random.Int(0, 3) ? _Tap() : _PressKey();
    _Wait(_random.Int(1, 90));
    _Do("release 1 {}", to);
}

void Monkey::_TurnWheel() {
    // The pointer goes to a control first, so that the wheel turns over it.
    _Do("move -1 {}", Words(_Aim()));
    _Do("wheel {}", _random.Int(-30, 31));
}

/// R is left out: it is the developer's way to take the main menu off the screen for good.
void Monkey::_PressKey() {
    static constexpr const char* KEYS[] = {"A",         "B",      "D",    "H",     "V",    "Space", "Enter",
                                           "Backspace", "Delete", "Left", "Right", "Home", "End",   "F8"};
    // Half of the key presses are Escape, and the others are spread over the list.
    _Do("key {}", _random.Int(0, 2) ? "Escape" : _random.Pick(KEYS));
}

void Monkey::_Type() {
    // Includes text outside ASCII, format marks, bytes that are not valid UTF-8 and a long run of
    // wide letters. They reach _Do as an argument, so the braces are not read as a format.
    static constexpr const char* TEXTS[] = {"Ada", "Фёдор", "{} %s ^,", "😀\xff\xc3",
                                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    _Do("type {}", _random.Pick(TEXTS));
}

void Monkey::_Resize() {
    static constexpr const char* SIZES[] = {"1280 720", "2400 1080", "1024 768", "400 225", "500 900", "1601 333"};
    _Do("resize {}", _random.Pick(SIZES));
}

void Monkey::_JumpClock() {
    // In seconds, forwards and back. A day is listed twice to come up twice as often, and 4000
    // days, 345,600,000 s, still fit an int.
    static constexpr int JUMPS[] = {MINUTE, 20 * MINUTE, DAY, DAY, 3 * DAY, 4000 * DAY, -MINUTE, -DAY, -4000 * DAY};
    _Do("skip-clock {}", _random.Pick(JUMPS));
}

void Monkey::_Minimise() {
    _Do("minimise");
    // The clock jumps while the game is minimised, so it comes back to a different time.
    _JumpClock();
    _Wait(_random.Int(0, 30));
    _Do("restore");
}

void Monkey::_Restart() { _Do("restart"); }

void Monkey::_Idle() { _Wait(_random.Int(60, 300)); }

}  // namespace tarnholt
