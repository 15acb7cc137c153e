#include "engine/render/raster_worker.h"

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

void RasterWorker::Order::_Run() {
    if (!_taken.exchange(true)) _job();
}

RasterWorker::RasterWorker() {
    for (int i = 0; i < THREADS; ++i) _threads.emplace_back([this](const std::stop_token& stop) { _Run(stop); });
}

RasterWorker::~RasterWorker() {
    for (std::jthread& thread : _threads) thread.request_stop();
    _wake.notify_all();
    _threads.clear();
}

std::shared_ptr<RasterWorker::Order> RasterWorker::Rasterise(std::string svg, int width) {
    auto order = std::make_shared<Order>();
    order->_job = std::packaged_task<std::optional<Bitmap>()>(
        [svg = std::move(svg), width] { return Bitmap::FromSvg(svg, width); });
    order->_result = order->_job.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _orders.push_back(order);
    }
    _wake.notify_one();
    return order;
}

void RasterWorker::_Run(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<Order> order;
        {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [this] { return !_orders.empty(); })) return;
            order = std::move(_orders.front());
            _orders.pop_front();
        }
        order->_Run();
    }
}

}  // namespace tarnholt
