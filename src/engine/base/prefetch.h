#pragma once

#include <cstddef>

namespace tarnholt {

/// The bytes of a line of the processor's cache.
constexpr size_t CACHE_LINE = 64;

/// Asks for an object's memory before it is read, so that waiting for it overlaps other work: for the many objects of
/// a big battle, which outgrow the processor's caches.
template <typename T>
void Prefetch(const T* object, size_t bytes = sizeof(T)) {
    for (size_t offset = 0; offset < bytes; offset += CACHE_LINE) {
        __builtin_prefetch(reinterpret_cast<const char*>(object) + offset);
    }
}

}  // namespace tarnholt
