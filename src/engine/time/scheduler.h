#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

/// A started sequence, and what it is waiting for.
struct ScheduledSequence : Tracked {
    ScheduledSequence(Component& component, Sequence started);

    bool IsOver() const { return stopped || !owner || owner->_sequenceEpoch != epoch; }

    /// Its place in the scheduler's list.
    size_t index = 0;
    int64_t waitingSinceFrame = 0;
    bool stopped = false;
    Handle<Component> owner;
    uint32_t epoch;
    Sequence sequence;
    /// The sequence itself, or the innermost one that it awaits.
    std::coroutine_handle<> resumeAt;
};

/// Resumes sequences when their waits are over, in the order in which they were started. An ended sequence is only
/// marked, and swept later, so one may end itself or destroy its owner.
class Scheduler {
public:
    Routine Start(Component& owner, Sequence sequence);
    void Suspend(const Wait& wait, std::coroutine_handle<> resumeAt);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    /// A battle has thousands of timers. With the wait kept here, a frame does not touch those that are not due.
    struct Entry {
        Wait wait;
        /// Null once it has been swept.
        std::unique_ptr<ScheduledSequence> sequence;
    };

    void _Resume(ScheduledSequence& scheduled);
    void _SweepIfOver(size_t index);
    void _SweepSome();
    void _CloseGaps();

    std::vector<Entry> _entries;
    size_t _gaps = 0;
    size_t _sweepCursor = 0;
    ScheduledSequence* _current = nullptr;
    bool _anyAtEndOfFrame = false;
};

}  // namespace tarnholt
