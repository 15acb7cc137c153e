#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace tarnholt {

/// Rasterises vector art on threads of its own, in the order it was asked for, so that the texture cache can have
/// pictures ready before they are drawn. A picture that is needed before its turn comes is rasterised by whoever needs
/// it, so nobody waits for the pictures ahead of it.
class RasterWorker {
public:
    /// One picture asked for.
    class Order {
    public:
        /// Rasterises it here if no thread has begun it; otherwise finishes with the thread that has, which is sooner
        /// than beginning again.
        std::optional<Bitmap> Take();

    private:
        friend class RasterWorker;

        /// Runs the job unless another thread has taken it.
        void _Run();

        std::packaged_task<std::optional<Bitmap>()> _job;
        std::future<std::optional<Bitmap>> _result;
        std::atomic<bool> _taken = false;
    };

    RasterWorker();
    /// Finishes the pictures in hand, and drops those not begun.
    ~RasterWorker();

    std::shared_ptr<Order> Rasterise(std::string svg, int width);

private:
    void _Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Order>> _orders;
    std::vector<std::jthread> _threads;
};

}  // namespace tarnholt
