#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tarnholt {

/// A list of plain values, mostly pointers, that keeps up to `IN_PLACE` of them in its own place and more on the heap.
/// It is no larger than a std::vector; but a short list, such as most objects' renderers or drawn children, is read
/// together with what holds it, with no other trip to memory, which matters in the walk of a big battle's tree.
template <typename T, uint32_t IN_PLACE = 2>
class ShortList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ShortList() = default;
    ShortList(const ShortList&) = delete;
    ShortList& operator=(const ShortList&) = delete;
    ~ShortList() {
        if (_IsOnHeap()) delete[] _heap;
    }

    T* begin() { return _IsOnHeap() ? _heap : _inPlace; }
    T* end() { return begin() + _size; }
    const T* begin() const { return _IsOnHeap() ? _heap : _inPlace; }
    const T* end() const { return begin() + _size; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const T& operator[](size_t index) const { return begin()[index]; }

    void push_back(T item) { insert(end(), item); }
    T* insert(const T* place, T item) {
        const auto index = static_cast<size_t>(place - begin());
        if (_size == _capacity) _Grow();
        T* items = begin();
        std::copy_backward(items + index, items + _size, items + _size + 1);
        items[index] = item;
        ++_size;
        return items + index;
    }
    T* erase(const T* place) {
        T* items = begin();
        const auto index = static_cast<size_t>(place - items);
        std::copy(items + index + 1, items + _size, items + index);
        --_size;
        return items + index;
    }
    /// Keeps the room that it has.
    void clear() { _size = 0; }

private:
    bool _IsOnHeap() const { return _capacity > IN_PLACE; }
    void _Grow() {
        T* grown = new T[size_t{_capacity} * 2];
        std::copy(begin(), end(), grown);
        if (_IsOnHeap()) delete[] _heap;
        _heap = grown;
        _capacity *= 2;
    }

    uint32_t _size = 0;
    uint32_t _capacity = IN_PLACE;
    union {
        T _inPlace[IN_PLACE]{};
        T* _heap;
    };
};

}  // namespace tarnholt
