#pragma once

#include <string_view>

namespace tarnholt {

/// Stopwatches that keep running while the game is closed, each under a preference key of the caller's choice.
class MarkedTimer {
public:
    /// Starts the stopwatch unless it is running.
    void Register(std::string_view key);
    void ResetTimer(std::string_view key);
    /// Seconds; 0 when it has not been started or the clock has been set back.
    float GetElapsedTime(std::string_view key) const;
};

}  // namespace tarnholt
