#include "engine/base/worker_pool.h"

#include <algorithm>
#include <utility>

namespace tarnholt {
namespace {

/// Cores left to the rasterising threads, the renderer's and the sound's.
constexpr size_t CORES_LEFT = 3;
/// Beyond this many, a big frame's parts would be too small to be worth handing out.
constexpr size_t MOST_PLACES = 12;
/// How many times a thread that has run out of tasks looks for more before it sleeps, for about a tenth of a
/// millisecond: waking one takes longer than that, and a frame hands out several sets of tasks in a row.
constexpr int LOOKS_BEFORE_SLEEP = 2000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace

WorkerPool* WorkerPool::Shared() {
    // Never destroyed: its threads sleep until the process ends.
    static WorkerPool* const POOL = [] {
        const size_t cores = std::thread::hardware_concurrency();
        return cores > CORES_LEFT + 1 ? new WorkerPool(std::min(cores - CORES_LEFT, MOST_PLACES) - 1) : nullptr;
    }();
    return POOL;
}

WorkerPool::WorkerPool(size_t threads) : _places(threads + 1) {}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
    _threads.clear();
    _stopping = false;
}

void WorkerPool::ForEach(WorkerPool* pool, size_t count, const Task& task) {
    if (pool) {
        pool->ForEach(count, task);
        return;
    }
    for (size_t number = 0; number < count; ++number) task(number, 0);
}

// A thread joins a set under the lock and then takes its tasks without it. A set is replaced only when no thread is
// working on it, so one that joins late finds every task taken, and never takes one of the next set.
void WorkerPool::ForEach(size_t count, const Task& task) {
    if (_threads.empty()) {
        for (size_t place = 1; place < _places; ++place) _threads.emplace_back([this, place] { _Serve(place); });
    }
    {
        std::unique_lock lock(_mutex);
        _WaitUntilIdle(lock);
        _task = &task;
        _count = count;
        _next.store(0, std::memory_order_relaxed);
        _handedOut.fetch_add(1, std::memory_order_release);
    }
    _wake.notify_all();
    _RunTasks(0, task, count);

    std::unique_lock lock(_mutex);
    _WaitUntilIdle(lock);
    _task = nullptr;
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void WorkerPool::_WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    if (_working.load(std::memory_order_acquire) == 0) return;
    lock.unlock();
    for (int look = 0; look < LOOKS_BEFORE_SLEEP && _working.load(std::memory_order_acquire) > 0; ++look) Pause();
    lock.lock();
    _idle.wait(lock, [this] { return _working.load(std::memory_order_acquire) == 0; });
}

void WorkerPool::_Serve(size_t place) {
    uint64_t served = 0;
    while (true) {
        for (int look = 0; look < LOOKS_BEFORE_SLEEP && _handedOut.load(std::memory_order_acquire) == served; ++look) {
            Pause();
        }
        const Task* task = nullptr;
        size_t count = 0;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || _handedOut.load(std::memory_order_acquire) != served; });
            if (_stopping) return;
            served = _handedOut.load(std::memory_order_acquire);
            task = _task;
            count = _count;
            _working.fetch_add(1, std::memory_order_relaxed);
        }
        if (task) _RunTasks(place, *task, count);
        {
            const std::scoped_lock lock(_mutex);
            if (_working.fetch_sub(1, std::memory_order_acq_rel) > 1) continue;
        }
        _idle.notify_one();
    }
}

void WorkerPool::_RunTasks(size_t place, const Task& task, size_t count) {
    for (size_t number = _next.fetch_add(1, std::memory_order_acq_rel); number < count;
         number = _next.fetch_add(1, std::memory_order_acq_rel)) {
        try {
            task(number, place);
        } catch (...) {
            const std::scoped_lock lock(_mutex);
            if (!_failure) _failure = std::current_exception();
            // The tasks not yet begun are left out.
            _next.exchange(count, std::memory_order_acq_rel);
        }
    }
}

}  // namespace tarnholt
