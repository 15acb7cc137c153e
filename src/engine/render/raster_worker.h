#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace tarnholt {

/// Rasterises vector art on threads of its own, in the order it was asked for, so that the texture cache can have
/// pictures ready before they are drawn. Nobody ever waits for it: a result that is not ready when it is needed is
/// rasterised again where it is needed, and a result that is no longer wanted is dropped.
class RasterWorker {
public:
    RasterWorker();
    /// Finishes the pictures in hand, and drops those not begun.
    ~RasterWorker();

    std::future<std::optional<Bitmap>> Rasterise(std::string svg, int width);

private:
    using Job = std::packaged_task<std::optional<Bitmap>()>;

    void _Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Job> _jobs;
    std::vector<std::jthread> _threads;
};

}  // namespace tarnholt
