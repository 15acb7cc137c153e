#include "engine/render/raster_worker.h"

namespace tarnholt {
namespace {

/// Few enough to leave the main thread and the renderer's own threads their cores.
constexpr int THREADS = 2;

}  // namespace

RasterWorker::RasterWorker() {
    for (int i = 0; i < THREADS; ++i) _threads.emplace_back([this](const std::stop_token& stop) { _Run(stop); });
}

RasterWorker::~RasterWorker() {
    for (std::jthread& thread : _threads) thread.request_stop();
    _wake.notify_all();
    _threads.clear();
}

std::future<std::optional<Bitmap>> RasterWorker::Rasterise(std::string svg, int width) {
    Job job([svg = std::move(svg), width] { return Bitmap::FromSvg(svg, width); });
    auto result = job.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
    return result;
}

void RasterWorker::_Run(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

}  // namespace tarnholt
