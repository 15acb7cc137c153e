/*
 * Passes functions to the thread that calls Update, through an inbox that the queue owns and
 * posters hold weakly.
 */
#include "engine/platform/main_thread.h"

#include <mutex>
#include <vector>

namespace tarnholt {

struct MainThreadPoster::Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

void MainThreadPoster::Post(std::function<void()> work) const {
    // The lock keeps the inbox alive during the push, even if the queue is destroyed meanwhile.
    if (const auto inbox = _inbox.lock()) {
        const std::lock_guard lock(inbox->mutex);
        inbox->work.push_back(std::move(work));
    }
}

void MainThreadPoster::Post(Handle<Tracked> owner, std::function<void()> work) const {
    Post([owner, work = std::move(work)] {
        // Tested as the work runs, since earlier work in the same Update may have destroyed the
        // owner.
        if (owner) work();
    });
}

MainThreadQueue::MainThreadQueue() : _inbox(std::make_shared<MainThreadPoster::Inbox>()) { instance = this; }

MainThreadPoster MainThreadQueue::GetPoster() const {
    MainThreadPoster poster;
    poster._inbox = _inbox;
    return poster;
}

void MainThreadQueue::Update() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(_inbox->mutex);
        // Taken out under the lock and run without it, so that work may itself post.
        due.swap(_inbox->work);
    }
    for (const auto& work : due) work();
}

}  // namespace tarnholt
