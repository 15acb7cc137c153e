#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace tarnholt {

/// Names one subscription of a Signal, for ending it early.
enum class Connection : uint32_t { NONE };

/// A list of callbacks, called in the order of their subscription. A subscription ends with its subscriber. The signal
/// may be changed, or destroyed, while it is raised: what is removed is not called, what is added is called next time.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Connection Connect(const Tracked* subscriber, Callback callback) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->subscriber.IsAlive(); });
        const auto connection = static_cast<Connection>(++_lastConnection);
        _slots.push_back(std::make_shared<Slot>(Slot{subscriber->GetIdentity(), connection, std::move(callback)}));
        return connection;
    }

    template <typename T, typename Base>
    Connection Connect(T* subscriber, void (Base::*method)(Args...)) {
        return Connect(subscriber, [subscriber, method](Args... args) { (subscriber->*method)(args...); });
    }

    void Disconnect(Connection connection) {
        _Remove([connection](const Slot& slot) { return slot.connection == connection; });
    }
    void Disconnect(const Tracked* subscriber) {
        _Remove([subscriber](const Slot& slot) { return slot.subscriber == subscriber->GetIdentity(); });
    }
    void Clear() {
        for (const auto& slot : _slots) slot->subscriber = {};
        _slots.clear();
    }

    /// The number of live subscriptions.
    size_t Count() const {
        return std::count_if(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->subscriber.IsAlive(); });
    }

    void Raise(Args... args) const {
        if (_slots.empty()) return;
        const auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (!slot->subscriber.IsAlive()) continue;
            slot->callback(args...);
        }
    }

private:
    struct Slot {
        Identity subscriber;
        Connection connection;
        Callback callback;
    };

    template <typename Predicate>
    void _Remove(Predicate matches) {
        for (const auto& slot : _slots) {
            if (matches(*slot)) slot->subscriber = {};
        }
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    uint32_t _lastConnection = 0;
};

}  // namespace tarnholt
