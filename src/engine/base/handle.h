#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tarnholt {

/// Names one life of one Tracked object: a slot of the registry and the slot's generation at the time.
struct Identity {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return index != 0 && generations[index] == generation; }
    bool operator==(const Identity&) const = default;

private:
    friend class Tracked;
    static inline const uint32_t* generations = nullptr;
};

/// The base of everything that a Handle can point to. Tracked objects belong to the main thread.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Identity GetIdentity() const { return _identity; }

protected:
    /// Empties every handle to this object and ends its subscriptions, as if it were a new one.
    void RenewIdentity();

private:
    Identity _identity;
};

/// Throws std::logic_error: using an empty handle is a fault of the program.
[[noreturn]] void FailOnEmptyHandle();

/// A checked reference to a Tracked object. It reads as empty once the object is destroyed or, for a pooled one,
/// handed out anew.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _identity(object ? object->GetIdentity() : Identity{}) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : _object(other.Get()), _identity(other.GetIdentity()) {}

    T* Get() const { return _identity.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _identity.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_identity.IsAlive()) FailOnEmptyHandle();
        return _object;
    }

    Identity GetIdentity() const { return _identity; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Identity _identity;
};

}  // namespace tarnholt
