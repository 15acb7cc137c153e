#pragma once

#include <array>
#include <functional>

#include "engine/base/handle.h"
#include "engine/scene/game_object.h"
#include "engine/time/sequence.h"

namespace tarnholt {

/// The parts of a frame in which components are called.
enum class Phase { START, FIXED_UPDATE, UPDATE, LATE_UPDATE, ARRANGE };
constexpr size_t PHASE_COUNT = 5;

/// A piece of behaviour on a GameObject, made with `object.Add<T>()`. A constructor only sets fields: the object is
/// known from OnCreate on.
///
/// A component is called only while it is enabled and its object is active in the hierarchy, and only in the phases
/// that it overrides.
class Component : public Tracked {
public:
    ~Component() override;

    GameObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// These end when the object is deactivated or destroyed. On an inactive object they never begin.
    Routine StartSequence(Sequence sequence);
    Routine Invoke(double seconds, std::function<void()> call, Clock clock = Clock::GAME);
    Routine InvokeRepeating(double firstDelay, double period, std::function<void()> call, Clock clock = Clock::GAME);
    void StopAllSequences() { ++_sequenceEpoch; }

protected:
    /// Once, when the object first becomes active, within the call that activates it. A whole template is created,
    /// parents first, before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update and before the component is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which the object was destroyed, if it was ever created.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneTree;
    friend struct ScheduledSequence;

    // The defaults take the component off their phase for good.
    virtual void FixedUpdate() { _Decline(Phase::FIXED_UPDATE); }
    virtual void Update() { _Decline(Phase::UPDATE); }
    virtual void LateUpdate() { _Decline(Phase::LATE_UPDATE); }
    /// For layouts: after everything else has moved, children before their parents.
    virtual void Arrange() { _Decline(Phase::ARRANGE); }

    void _Create();
    void _Start();
    void _RefreshRunning();
    void _Decline(Phase phase);

    static constexpr int UNLISTED = -1;
    static constexpr int DECLINED = -2;

    GameObject* _object = nullptr;
    std::array<int, PHASE_COUNT> _phaseSlots{UNLISTED, UNLISTED, UNLISTED, UNLISTED, UNLISTED};
    uint32_t _sequenceEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    /// A renderer, counted in its object's DrawnChildren while it runs.
    bool _draws = false;
    bool _running = false;
};

}  // namespace tarnholt
