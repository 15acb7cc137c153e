#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

/// A started sequence, and what it is waiting for.
struct ScheduledSequence : Tracked {
    ScheduledSequence(Component& component, Sequence started);

    bool IsOver() const { return stopped || !owner || owner->_sequenceEpoch != epoch; }

    Wait wait;
    int64_t waitingSinceFrame = 0;
    bool stopped = false;
    Handle<Component> owner;
    uint32_t epoch;
    Sequence sequence;
    /// The sequence itself, or the innermost one that it awaits.
    std::coroutine_handle<> resumeAt;
};

/// Resumes sequences when their waits are over, in the order in which they were started. An ended sequence is only
/// marked, and swept once a frame, so one may end itself or destroy its owner.
class Scheduler {
public:
    Routine Start(Component& owner, Sequence sequence);
    void Suspend(const Wait& wait, std::coroutine_handle<> resumeAt);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    void _Resume(ScheduledSequence& scheduled);

    std::vector<std::unique_ptr<ScheduledSequence>> _sequences;
    ScheduledSequence* _current = nullptr;
    bool _anyAtEndOfFrame = false;
};

}  // namespace tarnholt
