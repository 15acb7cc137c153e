#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/handle.h"
#include "engine/time/time.h"

namespace tarnholt {

/// A timed sequence: a coroutine that a component runs with StartSequence, or that another sequence awaits.
///
/// It runs at once up to its first wait, and ends when its component's object is deactivated or destroyed. Write it as
/// a member function with arguments by value; a capturing lambda coroutine dangles.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Sequence(Sequence&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Sequence() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _coroutine.promise().caller = caller;
        return _coroutine;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// What a sequence waits for. Every wait but EndOfFrame lasts at least until the next frame.
struct [[nodiscard]] Wait : std::suspend_always {
    Clock clock = Clock::REAL;
    double until = 0;
    bool endOfFrame = false;

    void await_suspend(std::coroutine_handle<> sequence) const;
};

inline Wait Seconds(double seconds, Clock clock = Clock::GAME) { return {{}, clock, Time::Now(clock) + seconds}; }
inline Wait RealSeconds(double seconds) { return Seconds(seconds, Clock::REAL); }
/// Also passes while the game is paused.
inline Wait NextFrame() { return {}; }
/// After this frame's late updates.
inline Wait EndOfFrame() { return {{}, Clock::REAL, 0, true}; }

struct ScheduledSequence;

/// A reference to a running sequence, timer or tween. It may be copied, kept after the end, and empty.
class Routine {
public:
    Routine() = default;
    explicit Routine(ScheduledSequence& sequence);

    bool IsRunning() const;
    /// A sequence that stops itself runs on to its next wait.
    void Stop();

private:
    Handle<ScheduledSequence> _sequence;
};

}  // namespace tarnholt
