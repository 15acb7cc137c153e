#pragma once

#include <cstdint>
#include <functional>

namespace tarnholt {

/// Which clock a wait, a timer or an animation follows: game time stands still while the game is paused.
enum class Clock { GAME, REAL };

/// The three clocks, in seconds. Game and real time start at 0 with the engine and move once a frame.
class Time {
public:
    /// One long frame counts as at most this much game time.
    static constexpr double LONGEST_FRAME = 0.1;
    static constexpr float FIXED_STEP = 0.02f;

    static double Now(Clock clock = Clock::GAME) { return clock == Clock::GAME ? _game : _real; }
    /// The length of this frame.
    static float Delta(Clock clock = Clock::GAME) { return clock == Clock::GAME ? _gameDelta : _realDelta; }
    static double RealNow() { return _real; }
    static float RealDelta() { return _realDelta; }
    /// Seconds since 1970, UTC. The player can set it back.
    static double Wall();
    static int64_t FrameCount() { return _frame; }

    /// Game seconds per real second, from the next frame on; 0 pauses.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    /// For the engine. Without a wall clock the system's is used.
    static void Reset(std::function<double()> wallClock = {});
    static void Advance(double realSeconds);

private:
    static inline double _game = 0;
    static inline double _real = 0;
    static inline float _gameDelta = 0;
    static inline float _realDelta = 0;
    static inline float _scale = 1;
    static inline int64_t _frame = 0;
};

}  // namespace tarnholt
