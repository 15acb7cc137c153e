#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace tarnholt {

/// Leaves the places that a list of plain values grows by as they are, for a list whose new places are written at
/// once: clearing the megabytes that a big frame's parts are copied into took longer than copying them.
template <typename T>
struct LeftUnset : std::allocator<T> {
    static_assert(std::is_trivially_destructible_v<T>);

    template <typename U>
    void construct(U* /*place*/) noexcept {}
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        std::construct_at(place, std::forward<Arguments>(arguments)...);
    }
};

}  // namespace tarnholt
