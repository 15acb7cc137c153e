#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <limits>

#include "engine/base/prefetch.h"
#include "engine/time/scheduler.h"

namespace tarnholt {
namespace {

/// How far ahead of the one that runs a phase asks for its components.
constexpr size_t COMPONENTS_AHEAD = 8;
constexpr size_t NO_HOLE = std::numeric_limits<size_t>::max();
/// A list is compacted when one place in this many is a hole.
constexpr size_t HOLES_SHARE = 4;

int DepthOf(const GameObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

SceneTree::SceneTree() : _scheduler(std::make_unique<Scheduler>()), _root(std::make_unique<GameObject>("Root")) {
    instance = this;
    _firstHoles.fill(NO_HOLE);
    _root->SetActive(true);
}

SceneTree::~SceneTree() {
    _root->SetActive(false);
    // Newest first: what was kept across scenes came first, and the scene may rely on it.
    for (auto child = _root->Children().rbegin(); child != _root->Children().rend(); ++child) (*child)->Destroy();
    _DestroyPending();
}

void SceneTree::RunFrame() {
    for (size_t phase = 0; phase < PHASE_COUNT; ++phase) _Compact(Phase(phase));

    for (; _fixedTime + Time::FIXED_STEP <= Time::Now(); _fixedTime += Time::FIXED_STEP) {
        _Run(Phase::FIXED_UPDATE, &Component::FixedUpdate);
    }
    _Run(Phase::UPDATE, &Component::Update);
    _scheduler->ResumeDue();
    _Run(Phase::LATE_UPDATE, &Component::LateUpdate);
    _scheduler->ResumeAtEndOfFrame();
    _RunStarts();
    _DestroyPending();
    _RunStarts();
    ArrangeLayouts();
}

void SceneTree::ArrangeLayouts() {
    std::vector<std::pair<int, Component*>> layouts;
    for (Component* component : _phases[size_t(Phase::ARRANGE)]) {
        if (component) layouts.emplace_back(DepthOf(component->Object()), component);
    }
    std::stable_sort(layouts.begin(), layouts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, component] : layouts) component->Arrange();
}

void SceneTree::_Enlist(Component& component, Phase phase) {
    auto& list = _phases[size_t(phase)];
    component._phaseSlots[size_t(phase)] = static_cast<int>(list.size());
    list.push_back(&component);
}

// Leaves a hole, so that a phase that is running keeps its places.
void SceneTree::_Delist(Component& component, Phase phase) {
    const int slot = std::exchange(component._phaseSlots[size_t(phase)], Component::UNLISTED);
    if (slot < 0) return;
    _phases[size_t(phase)][slot] = nullptr;
    size_t& firstHole = _firstHoles[size_t(phase)];
    firstHole = std::min(firstHole, static_cast<size_t>(slot));
    ++_holes[size_t(phase)];
}

// Moving a component tells it its new place, which in a big battle means reading thousands of them; so a list is
// compacted only once a good share of it is holes, which a phase passes over.
void SceneTree::_Compact(Phase phase) {
    auto& list = _phases[size_t(phase)];
    if (_holes[size_t(phase)] * HOLES_SHARE < list.size()) return;
    _holes[size_t(phase)] = 0;
    const size_t firstHole = std::exchange(_firstHoles[size_t(phase)], NO_HOLE);
    if (firstHole >= list.size()) return;
    auto kept = list.begin() + static_cast<std::ptrdiff_t>(firstHole);
    for (auto entry = kept; entry != list.end(); ++entry) {
        if (!*entry) continue;
        (*entry)->_phaseSlots[size_t(phase)] = static_cast<int>(kept - list.begin());
        *kept++ = *entry;
    }
    list.erase(kept, list.end());
}

// What is enabled during a phase has not been started yet, so it joins that phase in the next frame.
void SceneTree::_Run(Phase phase, void (Component::*call)()) {
    _RunStarts();
    const auto& list = _phases[size_t(phase)];
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // A battle's thousands of components lie all over the heap: each is asked for a few turns before its own.
        if (i + COMPONENTS_AHEAD < count) Prefetch(list[i + COMPONENTS_AHEAD], CACHE_LINE);
        if (list[i]) (list[i]->*call)();
    }
}

void SceneTree::_RunStarts() {
    auto& list = _phases[size_t(Phase::START)];
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]) list[i]->_Start();
    }
    list.clear();
    _firstHoles[size_t(Phase::START)] = NO_HOLE;
    _holes[size_t(Phase::START)] = 0;
}

void SceneTree::_DestroyPending() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        GameObject* object = _doomed[i].Get();
        if (!object) continue;

        object->SetActive(false);
        std::vector<Component*> components;
        object->_CollectComponents(components);
        for (Component* component : components) {
            if (component->_created) component->OnDestroy();
        }
        // A callback may have woken it again, and nothing that is running may be deleted.
        object->SetActive(false);
        object->_Detach();
    }
    _doomed.clear();
}

}  // namespace tarnholt
