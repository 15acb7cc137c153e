#include "engine/time/scheduler.h"

#include "engine/scene/scene_tree.h"

namespace tarnholt {
namespace {

/// Sixty frames of 1/60 s must end a wait of one second, whatever the rounding.
constexpr double TOLERANCE = 1e-6;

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
    ScheduledSequence& scheduled = *_sequences.emplace_back(new ScheduledSequence(owner, std::move(sequence)));
    scheduled.resumeAt = scheduled.sequence._coroutine;
    _Resume(scheduled);
    return Routine(scheduled);
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> resumeAt) {
    _current->wait = wait;
    _current->waitingSinceFrame = Time::FrameCount();
    _current->resumeAt = resumeAt;
    _anyAtEndOfFrame |= wait.endOfFrame;
}

void Scheduler::ResumeDue() {
    for (size_t i = 0, count = _sequences.size(); i < count; ++i) {
        ScheduledSequence& scheduled = *_sequences[i];
        const Wait& wait = scheduled.wait;
        if (wait.endOfFrame || wait.until > Time::Now(wait.clock) + TOLERANCE) continue;
        if (scheduled.waitingSinceFrame < Time::FrameCount() && !scheduled.IsOver()) _Resume(scheduled);
    }
    std::erase_if(_sequences, [](const auto& scheduled) { return scheduled->IsOver(); });
}

void Scheduler::ResumeAtEndOfFrame() {
    if (!std::exchange(_anyAtEndOfFrame, false)) return;
    for (size_t i = 0, count = _sequences.size(); i < count; ++i) {
        if (_sequences[i]->wait.endOfFrame && !_sequences[i]->IsOver()) _Resume(*_sequences[i]);
    }
}

void Scheduler::_Resume(ScheduledSequence& scheduled) {
    ScheduledSequence* outer = std::exchange(_current, &scheduled);
    scheduled.resumeAt.resume();
    _current = outer;
    scheduled.stopped |= scheduled.sequence._coroutine.done();
}

}  // namespace tarnholt
