#include "engine/render/raster_worker.h"

#include <SDL.h>

#include <algorithm>

namespace tarnholt {
namespace {

/// As many as the pictures that a window shows at once, for a window that asks for them as it opens; few enough to
/// leave the main thread and the renderer's own threads their cores.
constexpr int THREADS = 4;

}  // namespace

std::optional<Bitmap> RasterWorker::Order::Take() {
    _Run();
    return _result.get();
}

bool RasterWorker::Order::IsDone() const { return WaitUntil(Clock::time_point::min()); }

bool RasterWorker::Order::WaitUntil(Clock::time_point deadline) const {
    // Once taken, the result is no longer there to wait for.
    return !_result.valid() || _result.wait_until(deadline) == std::future_status::ready;
}

void RasterWorker::Order::_Run() {
    if (!_taken.exchange(true)) _job();
}

// Surfaces of a pixel format share one description of it, which SDL makes for the first and frees with the last. Held
// here, it is made once, before the threads start, rather than by one thread and freed by another in turn.
RasterWorker::RasterWorker() : _format(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_FreeFormat) {
    // SDL keeps a message of the last error for each thread, and frees it by itself only for threads of its own.
    for (int i = 0; i < THREADS; ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) {
            _Run(stop);
            SDL_TLSCleanup();
        });
    }
}

RasterWorker::~RasterWorker() {
    for (std::jthread& thread : _threads) thread.request_stop();
    _wake.notify_all();
    _threads.clear();
}

std::shared_ptr<RasterWorker::Order> RasterWorker::Rasterise(std::string svg, int width, Finishing finishing,
                                                             bool urgent) {
    auto order = std::make_shared<Order>();
    order->_job = std::packaged_task<std::optional<Bitmap>()>(
        [svg = std::move(svg), width, finishing = std::move(finishing)]() -> std::optional<Bitmap> {
            std::optional<Bitmap> bitmap = Bitmap::FromSvg(svg, width);
            if (bitmap) bitmap = finishing(std::move(*bitmap));
            return bitmap;
        });
    order->_result = order->_job.get_future();
    {
        const std::scoped_lock lock(_mutex);
        (urgent ? _urgent : _ahead).push_back(order);
    }
    _wake.notify_one();
    return order;
}

void RasterWorker::Hurry(const std::shared_ptr<Order>& order) {
    const std::scoped_lock lock(_mutex);
    const auto queued = std::ranges::find(_ahead, order);
    if (queued == _ahead.end()) return;
    _ahead.erase(queued);
    _urgent.push_back(order);
}

void RasterWorker::_Run(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<Order> order;
        {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [this] { return !_urgent.empty() || !_ahead.empty(); })) return;
            auto& queue = _urgent.empty() ? _ahead : _urgent;
            order = std::move(queue.front());
            queue.pop_front();
        }
        order->_Run();
    }
}

}  // namespace tarnholt
