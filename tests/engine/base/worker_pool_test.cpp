#include "engine/base/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <vector>

namespace tarnholt {
namespace {

// Every task runs once, in one of the pool's places, set after set, also after its threads were stopped; and a pool
// without threads runs them all here.
TEST(WorkerPoolTest, RunsEachTaskOnceInEveryRoundWithOrWithoutThreads) {
    for (const size_t threads : {size_t{0}, size_t{3}}) {
        WorkerPool pool(threads);
        ASSERT_EQ(pool.Places(), threads + 1);
        for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{500}}) {
            pool.Stop();
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> runs(count);
                std::vector<std::atomic<size_t>> places(count);
                pool.ForEach(count, [&](size_t task, size_t place) {
                    ++runs[task];
                    places[task] = place;
                });
                for (size_t task = 0; task < count; ++task) {
                    ASSERT_EQ(runs[task], 1) << "task " << task << " of " << count;
                    ASSERT_LT(places[task], pool.Places());
                }
            }
        }
    }
}

// A place is never shared by two tasks at once, so a task may keep what it needs there.
TEST(WorkerPoolTest, APlaceRunsOneTaskAtATime) {
    WorkerPool pool(3);
    std::vector<std::atomic<int>> inPlace(pool.Places());
    std::atomic<bool> shared = false;
    pool.ForEach(2000, [&](size_t, size_t place) {
        if (++inPlace[place] != 1) shared = true;
        volatile int work = 0;
        for (int step = 0; step < 1000; ++step) work = work + step;
        --inPlace[place];
    });
    EXPECT_FALSE(shared);
}

// The first failure is thrown to the caller once the tasks that had begun are over, and the pool serves on.
TEST(WorkerPoolTest, AFailingTaskIsThrownHereAndThePoolServesOn) {
    WorkerPool pool(2);
    std::atomic<int> ran = 0;
    EXPECT_THROW(pool.ForEach(100,
                              [&](size_t task, size_t) {
                                  ++ran;
                                  if (task == 3) throw std::runtime_error("task 3");
                              }),
                 std::runtime_error);
    EXPECT_LE(ran, 100);
    std::atomic<int> after = 0;
    pool.ForEach(50, [&](size_t, size_t) { ++after; });
    EXPECT_EQ(after, 50);
}

}  // namespace
}  // namespace tarnholt
