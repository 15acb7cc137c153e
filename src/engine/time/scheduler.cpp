/*
 * Keeps started coroutines in a list and resumes them in two passes, one for waits that are due
 * and one for the end of the frame. When a running sequence awaits a Wait, control comes back
 * through Suspend, which files the wait under _current, the sequence that _Resume is running.
 * Ended sequences leave null entries, closed up after a pass, so that positions hold during it.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/scene_tree.h"

namespace tarnholt {
namespace {

/// Sixty frames of 1/60 s must end a wait of one second, whatever the rounding.
constexpr double TOLERANCE = 1e-6;
constexpr size_t SWEPT_PER_FRAME = 128;

}  // namespace

ScheduledSequence::ScheduledSequence(Component& component, Sequence started)
    : owner(&component), epoch(component._sequenceEpoch), sequence(std::move(started)) {}

Routine::Routine(ScheduledSequence& sequence) : _sequence(&sequence) {}

bool Routine::IsRunning() const { return _sequence && !_sequence->IsOver(); }

void Routine::Stop() {
    if (_sequence) _sequence->stopped = true;
}

void Wait::await_suspend(std::coroutine_handle<> sequence) const {
    SceneTree::instance->Sequences().Suspend(*this, sequence);
}

Routine Scheduler::Start(Component& owner, Sequence sequence) {
    _entries.push_back({{}, std::make_unique<ScheduledSequence>(owner, std::move(sequence))});
    ScheduledSequence& scheduled = *_entries.back().sequence;
    scheduled.index = _entries.size() - 1;
    scheduled.resumeAt = scheduled.sequence._coroutine;
    _Resume(scheduled);
    return Routine(scheduled);
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> resumeAt) {
    _entries[_current->index].wait = wait;
    _current->waitingSinceFrame = Time::FrameCount();
    _current->resumeAt = resumeAt;
    _anyAtEndOfFrame |= wait.endOfFrame;
}

void Scheduler::ResumeDue() {
    // The count is taken first: a sequence started during the pass has just run up to its first
    // wait and is not visited again in it.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        const auto& [wait, scheduled] = _entries[i];
        if (wait.until > Time::Now(wait.clock) + TOLERANCE || wait.endOfFrame || !scheduled) continue;
        // NextFrame leaves `until` at 0 and so is always due by time; the frame number is what
        // holds it back.
        if (scheduled->waitingSinceFrame < Time::FrameCount() && !scheduled->IsOver()) _Resume(*scheduled);
        _SweepIfOver(i);
    }
    _SweepSome();
    if (_gaps * 2 > _entries.size()) _CloseGaps();
}

void Scheduler::ResumeAtEndOfFrame() {
    if (!std::exchange(_anyAtEndOfFrame, false)) return;
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        const auto& [wait, scheduled] = _entries[i];
        if (wait.endOfFrame && scheduled && !scheduled->IsOver()) _Resume(*scheduled);
    }
}

void Scheduler::_SweepIfOver(size_t index) {
    if (!_entries[index].sequence || !_entries[index].sequence->IsOver()) return;
    // Moved out first, so that the entry is already null and counted when the coroutine's locals
    // are destroyed on return.
    const auto swept = std::move(_entries[index].sequence);
    ++_gaps;
}

// What was stopped in the middle of a long wait is found here, a few at a time.
void Scheduler::_SweepSome() {
    for (size_t left = std::min(_entries.size(), SWEPT_PER_FRAME); left > 0; --left) {
        if (++_sweepCursor >= _entries.size()) _sweepCursor = 0;
        _SweepIfOver(_sweepCursor);
    }
}

void Scheduler::_CloseGaps() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.sequence; });
    for (size_t i = 0; i < _entries.size(); ++i) _entries[i].sequence->index = i;
    _gaps = 0;
}

void Scheduler::_Resume(ScheduledSequence& scheduled) {
    // A sequence may start another, which then runs inside it. Restoring the outer one afterwards
    // files its next wait under its own entry.
    ScheduledSequence* outer = std::exchange(_current, &scheduled);
    scheduled.resumeAt.resume();
    _current = outer;
    scheduled.stopped |= scheduled.sequence._coroutine.done();
}

}  // namespace tarnholt
