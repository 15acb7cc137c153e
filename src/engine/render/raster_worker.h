#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

struct SDL_PixelFormat;

namespace tarnholt {

/// Rasterises vector art on threads of its own, so that the texture cache can have pictures ready before they are
/// drawn, and can rasterise all the pictures that one frame needs at once. Urgent pictures go before those asked for
/// ahead. A picture that is needed before its turn comes may be rasterised by whoever needs it, so nobody waits for
/// the pictures ahead of it.
class RasterWorker {
public:
    using Clock = std::chrono::steady_clock;
    /// Readies a rasterised picture for the device, on the same thread.
    using Finishing = std::function<Bitmap(Bitmap)>;

    /// One picture asked for.
    class Order {
    public:
        /// Rasterises it here if no thread has begun it; otherwise finishes with the thread that has, which is sooner
        /// than beginning again. Nothing when the document is malformed. Only once.
        std::optional<Bitmap> Take();
        bool IsDone() const;
        /// Waits for another thread to finish it, until then at the latest.
        bool WaitUntil(Clock::time_point deadline) const;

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

    std::shared_ptr<Order> Rasterise(std::string svg, int width, Finishing finishing, bool urgent);
    /// Moves a picture asked for ahead among the urgent ones, if no thread has begun it.
    void Hurry(const std::shared_ptr<Order>& order);

private:
    void _Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Order>> _urgent;
    std::deque<std::shared_ptr<Order>> _ahead;
    std::unique_ptr<SDL_PixelFormat, void (*)(SDL_PixelFormat*)> _format;
    std::vector<std::jthread> _threads;
};

}  // namespace tarnholt
