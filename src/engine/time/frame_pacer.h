#pragma once

#include <chrono>

namespace tarnholt {

/// Holds the real loop to an even frame rate, whatever the display's own.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds that it stands for. `syncRate` is that of the display
    /// when showing a frame already waits for it, else 0.
    double WaitForFrame(int frameRate, int syncRate);

private:
    using Seconds = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

    Moment _due = std::chrono::steady_clock::now();
    /// How far the game's real clock has been moved.
    Moment _accounted = _due;
};

}  // namespace tarnholt
