#pragma once

#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/scene/prefab.h"

namespace tarnholt {

/// A pool of scene objects made from one template. It grows in whole steps and never shrinks; free objects wait
/// inactive under the container. With a step of 0 it keeps nothing: each object is made when taken and destroyed when
/// returned.
class ObjectPooler {
public:
    ObjectPooler(Prefab<GameObject> prefab, int step, GameObject& container);

    Prefab<GameObject> itemToPool;
    int amountToPool;

    /// Starts again with one step of new instances.
    void Init();
    /// Destroys every instance, in use or not.
    void Clear();
    /// The first free object, active, and with every handle to its earlier use emptied.
    GameObject& GetPooledItem();
    void RescalePool();
    /// Returning an object twice changes nothing.
    void ReturnPooledItem(GameObject& object);
    void ReturnAll();

    int pooledCount() const { return static_cast<int>(_slots.size()); }
    int CountInUse() const { return pooledCount() - static_cast<int>(_freeSlots.size()); }

private:
    struct Slot {
        Handle<GameObject> object;
        bool inUse = false;
    };

    int _TakeFreeSlot();

    GameObject* _container;
    std::vector<Slot> _slots;
    std::unordered_map<const GameObject*, int> _slotOfObject;
    std::priority_queue<int, std::vector<int>, std::greater<>> _freeSlots;
};

}  // namespace tarnholt
