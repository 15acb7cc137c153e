/*
 * Gives each Tracked object a registry slot, and empties its handles by raising the slot's
 * generation. The destructor does so before freeing the slot, so the next object there starts with
 * a number that old handles lack.
 */
#include "engine/base/handle.h"

#include <stdexcept>
#include <vector>

namespace tarnholt {
namespace {

struct Registry {
    std::vector<uint32_t> generations{0};  // Slot 0 is the empty handle's.
    std::vector<uint32_t> freeSlots;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Tracked::Tracked() {
    Registry& registry = GetRegistry();
    if (registry.freeSlots.empty()) {
        registry.freeSlots.push_back(static_cast<uint32_t>(registry.generations.size()));
        registry.generations.push_back(0);
        // Growing the vector can move its storage, and IsAlive reads through this pointer.
        Identity::generations = registry.generations.data();
    }
    _identity.index = registry.freeSlots.back();
    _identity.generation = registry.generations[_identity.index];
    registry.freeSlots.pop_back();
}

Tracked::~Tracked() {
    RenewIdentity();
    GetRegistry().freeSlots.push_back(_identity.index);
}

void Tracked::RenewIdentity() { _identity.generation = ++GetRegistry().generations[_identity.index]; }

void FailOnEmptyHandle() { throw std::logic_error("an empty handle was used"); }

}  // namespace tarnholt
