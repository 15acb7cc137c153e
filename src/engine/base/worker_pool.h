#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnholt {

/// Threads that share out a numbered set of tasks with the thread that hands it to them, and return when all are done.
/// For work that splits into parts that touch nothing in common, such as drawing a big battle's renderers.
class WorkerPool {
public:
    /// A task's number, and which of the pool's places runs it: 0 is the calling thread's. A task can keep what it
    /// needs for itself by that place, since no two tasks run in one place at once.
    using Task = std::function<void(size_t task, size_t place)>;

    /// A pool for this machine, with all but a few of its cores; none where it has few. It lasts until the program
    /// ends.
    static WorkerPool* Shared();

    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The threads, and the calling one.
    size_t Places() const { return _places; }
    /// Runs tasks 0 to count - 1 and waits for them. The first exception that a task throws is thrown here, once all
    /// have ended; the tasks not yet begun then are left out. One call at a time. The threads start on the first.
    void ForEach(size_t count, const Task& task);
    /// On the pool when there is one, and otherwise one task after another on the calling thread, in place 0.
    static void ForEach(WorkerPool* pool, size_t count, const Task& task);
    /// Ends the threads, until they are needed again. A process forks only so, since its child would have no threads
    /// but the one that forks.
    void Stop();

private:
    void _Serve(size_t place);
    /// Takes tasks of the set in hand until none is left.
    void _RunTasks(size_t place, const Task& task, size_t count);
    /// Waits, spinning for a moment first, until no thread works on the set in hand.
    void _WaitUntilIdle(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    size_t _places;
    std::vector<std::thread> _threads;
    // The set in hand: changed only under the lock, and only while no thread works on it.
    const Task* _task = nullptr;
    size_t _count = 0;
    /// Sets handed out so far.
    std::atomic<uint64_t> _handedOut = 0;
    /// The next task to take, by any thread, without the lock.
    std::atomic<size_t> _next = 0;
    /// Threads that work on the set in hand; it changes under the lock.
    std::atomic<size_t> _working = 0;
    std::exception_ptr _failure;
    bool _stopping = false;
};

}  // namespace tarnholt
