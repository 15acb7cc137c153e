#pragma once

#include <functional>
#include <memory>

#include "engine/base/handle.h"

namespace tarnholt {

/// Hands work to the main thread. Any thread may keep a copy; once the queue is gone, what is posted is dropped.
class MainThreadPoster {
public:
    void Post(std::function<void()> work) const;

    /// As above, but the work is dropped if its owner is gone by then. Handles may be copied on any thread.
    void Post(Handle<Tracked> owner, std::function<void()> work) const;

private:
    friend class MainThreadQueue;
    struct Inbox;

    std::weak_ptr<Inbox> _inbox;
};

/// The work that waits for the main thread.
class MainThreadQueue : public Tracked {
public:
    static inline Handle<MainThreadQueue> instance;

    MainThreadQueue();

    MainThreadPoster GetPoster() const;

    /// Runs what was posted, in order. What is posted meanwhile waits for the next call.
    void Update();

private:
    std::shared_ptr<MainThreadPoster::Inbox> _inbox;
};

}  // namespace tarnholt
