/*
 * Moves game and real time together in Advance, while Wall reads an injected function or the
 * system's clock.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <chrono>

namespace tarnholt {
namespace {

std::function<double()> injectedWallClock;

}  // namespace

double Time::Wall() {
    if (injectedWallClock) return injectedWallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::Reset(std::function<double()> wallClock) {
    injectedWallClock = std::move(wallClock);
    _game = _real = 0;
    _gameDelta = _realDelta = 0;
    _scale = 1;
    _frame = 0;
}

void Time::Advance(double realSeconds) {
    // Capped before it is scaled: 0.5 real seconds at scale 2 give 0.2 game seconds, while real
    // time moves by 0.5.
    const double gameSeconds = std::min(realSeconds, LONGEST_FRAME) * _scale;
    _game += gameSeconds;
    _real += realSeconds;
    _gameDelta = static_cast<float>(gameSeconds);
    _realDelta = static_cast<float>(realSeconds);
    ++_frame;
}

}  // namespace tarnholt
