#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class Scheduler;

/// Owns every object, and takes the components and their sequences through the phases of a frame.
class SceneTree : public Tracked {
public:
    static inline Handle<SceneTree> instance;

    SceneTree();
    ~SceneTree() override;

    GameObject& Root() { return *_root; }
    Scheduler& Sequences() { return *_scheduler; }

    /// Fixed steps, starts, updates, sequences and timers, late updates, end-of-frame sequences, destruction, layout.
    void RunFrame();
    /// Arranges every layout now, for code that has just filled a list and needs its rows' places.
    void ArrangeLayouts();

private:
    friend class Component;
    friend class GameObject;

    void _Enlist(Component& component, Phase phase);
    void _Delist(Component& component, Phase phase);
    void _Compact(Phase phase);
    void _Run(Phase phase, void (Component::*call)());
    void _RunStarts();
    void _DestroyPending();

    std::array<std::vector<Component*>, PHASE_COUNT> _phases;
    /// The first place that a component has left in each list, or none, and how many it has left.
    std::array<size_t, PHASE_COUNT> _firstHoles;
    std::array<size_t, PHASE_COUNT> _holes{};
    std::vector<Handle<GameObject>> _doomed;
    std::vector<Component*> _changingActivity;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<GameObject> _root;
    double _fixedTime = 0;
};

}  // namespace tarnholt
