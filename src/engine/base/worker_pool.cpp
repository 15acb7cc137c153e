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

void WorkerPool::ForEach(size_t count, const Task& task) {
    if (_threads.empty()) {
        for (size_t place = 1; place < _places; ++place) _threads.emplace_back([this, place] { _Serve(place); });
    }
    {
        const std::scoped_lock lock(_mutex);
        _task = &task;
        _count = count;
        _next = 0;
        _handedOut.fetch_add(1, std::memory_order_release);
    }
    _wake.notify_all();
    _RunTasks(0);

    // A thread that wakes only now finds nothing left, and goes back to sleep without touching the task.
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _next >= _count && _running == 0; });
    _task = nullptr;
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void WorkerPool::_Serve(size_t place) {
    while (true) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || _next < _count; });
            if (_stopping) return;
        }
        uint64_t seen = 0;
        do {
            seen = _handedOut.load(std::memory_order_acquire);
            _RunTasks(place);
            for (int look = 0; look < LOOKS_BEFORE_SLEEP && _handedOut.load(std::memory_order_acquire) == seen;
                 ++look) {
                Pause();
            }
        } while (_handedOut.load(std::memory_order_acquire) != seen);
    }
}

void WorkerPool::_RunTasks(size_t place) {
    while (true) {
        size_t number = 0;
        {
            const std::scoped_lock lock(_mutex);
            if (_next >= _count) return;
            number = _next++;
            ++_running;
        }
        std::exception_ptr failure;
        try {
            (*_task)(number, place);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock lock(_mutex);
        if (failure && !_failure) {
            _failure = failure;
            _count = _next;
        }
        if (--_running == 0 && _next >= _count) _finished.notify_one();
    }
}

}  // namespace tarnholt
