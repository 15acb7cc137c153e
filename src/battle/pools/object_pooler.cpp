/*
 * Hands out objects by slot and tracks the free slots in a heap, so the lowest free one goes
 * first. The heap, the slots and the address map describe the same objects and must change
 * together.
 */
#include "battle/pools/object_pooler.h"

namespace tarnholt {

ObjectPooler::ObjectPooler(Prefab<GameObject> prefab, int step, GameObject& container)
    : itemToPool(std::move(prefab)), amountToPool(step), _container(&container) {}

void ObjectPooler::Init() {
    Clear();
    RescalePool();
}

void ObjectPooler::Clear() {
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (!slot.object) continue;
        slot.object->SetActive(false);
        slot.object->Destroy();
    }
    _slotOfObject.clear();
    _freeSlots = {};
}

GameObject& ObjectPooler::GetPooledItem() {
    if (amountToPool <= 0) return itemToPool.Instantiate(*_container);

    Slot& slot = _slots[_TakeFreeSlot()];
    GameObject& object = *slot.object;
    object.Recycle();
    // Recycle empties every handle to the object, the slot's own included, so the slot must be
    // filled again.
    slot = {&object, true};
    object.SetActive(true);
    return object;
}

int ObjectPooler::_TakeFreeSlot() {
    if (_freeSlots.empty()) RescalePool();
    // The heap cannot be empty here, because GetPooledItem has already dealt with a step of 0.
    const int slot = _freeSlots.top();
    _freeSlots.pop();
    return slot;
}

void ObjectPooler::RescalePool() {
    for (int i = 0; i < amountToPool; ++i) {
        GameObject& object = itemToPool.Instantiate(*_container, false);
        // The count before push_back is the new slot's index: with 10 slots, the next object gets
        // 10.
        _slotOfObject[&object] = pooledCount();
        _freeSlots.push(pooledCount());
        _slots.push_back({&object});
    }
}

void ObjectPooler::ReturnPooledItem(GameObject& object) {
    object.SetActive(false);
    if (amountToPool <= 0) object.Destroy();
    if (object.IsBeingDestroyed()) return;
    if (object.Parent() != _container) object.SetParent(*_container);

    const auto found = _slotOfObject.find(&object);
    if (found == _slotOfObject.end()) return;
    Slot& slot = _slots[found->second];
    // The map knows only addresses, so the handle confirms that this is still the same object.
    // Clearing inUse in the same test keeps a second return from freeing the slot twice.
    if (slot.object == &object && std::exchange(slot.inUse, false)) _freeSlots.push(found->second);
}

void ObjectPooler::ReturnAll() {
    for (int i = 0; i < pooledCount(); ++i) {
        if (_slots[i].inUse && _slots[i].object) ReturnPooledItem(*_slots[i].object);
    }
}

}  // namespace tarnholt
