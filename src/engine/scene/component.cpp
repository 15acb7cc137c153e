/*
 * Runs a component while it is enabled, created and active in the hierarchy. _RefreshRunning
 * compares these with the last state and, on a change, updates the scene tree's phase lists before
 * calling OnEnable or OnDisable. _Create does not refresh, so running begins only with the next
 * _RefreshRunning. Delayed calls are coroutines started through StartSequence.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"
#include "engine/time/scheduler.h"

namespace tarnholt {
namespace {

Sequence CallAfter(double seconds, std::function<void()> call, Clock clock) {
    co_await Seconds(seconds, clock);
    call();
}

/// Counts from the first call, so that the period does not drift with the frames.
Sequence CallEvery(double firstDelay, double period, std::function<void()> call, Clock clock) {
    // With a period of 1, a call due at 5 but made at 5.02 is followed by one at 6; made at 7.5,
    // by one at once, not by every missed one.
    for (double next = Time::Now(clock) + firstDelay;; next = std::max(next + period, Time::Now(clock))) {
        co_await Seconds(next - Time::Now(clock), clock);
        call();
    }
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) _RefreshRunning();
}

// Needs an object; an inactive one gets an empty routine, and the sequence is dropped.
Routine Component::StartSequence(Sequence sequence) {
    if (!_object->IsActiveInHierarchy()) return {};
    return SceneTree::instance->Sequences().Start(*this, std::move(sequence));
}

Routine Component::Invoke(double seconds, std::function<void()> call, Clock clock) {
    return StartSequence(CallAfter(seconds, std::move(call), clock));
}

Routine Component::InvokeRepeating(double firstDelay, double period, std::function<void()> call, Clock clock) {
    return StartSequence(CallEvery(firstDelay, period, std::move(call), clock));
}

void Component::_Create() {
    if (_created || !_object->IsActiveInHierarchy()) return;
    // Set first, so that a nested _Create returns early.
    _created = true;
    OnCreate();
}

void Component::_Start() {
    // Declined first, so that _RefreshRunning skips this phase from now on.
    _Decline(Phase::START);
    OnStart();
}

void Component::_RefreshRunning() {
    const bool running = _enabled && _created && _object->IsActiveInHierarchy();
    if (running == _running) return;
    // Stored before the callbacks, so that SetEnabled(false) within OnEnable counts as a change.
    _running = running;
    if (_draws) _object->_CountDrawn(running ? 1 : -1);

    SceneTree& tree = *SceneTree::instance;
    for (size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        if (_phaseSlots[phase] == DECLINED) continue;
        running ? tree._Enlist(*this, Phase(phase)) : tree._Delist(*this, Phase(phase));
    }
    running ? OnEnable() : OnDisable();
}

void Component::_Decline(Phase phase) {
    SceneTree::instance->_Delist(*this, phase);
    _phaseSlots[size_t(phase)] = DECLINED;
}

}  // namespace tarnholt
