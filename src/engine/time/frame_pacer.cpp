#include "engine/time/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace tarnholt {

double FramePacer::WaitForFrame(int frameRate, int syncRate) {
    const Seconds period(1.0 / frameRate);
    // A display of the same rate sets the pace, and the sleep only guards against one that does not wait after all.
    const bool displayPaces = std::abs(syncRate - frameRate) <= 1;
    std::this_thread::sleep_until(_due);
    const Moment now = std::chrono::steady_clock::now();
    _due = std::max(_due + (displayPaces ? period * 0.97 : period), now);

    // Frames that are roughly on time count as exactly one period, so that motion is even. What that leaves over is
    // carried along, and caught up once it amounts to a frame.
    const Seconds behind = now - _accounted;
    const Seconds step = std::chrono::abs(behind - period) < period * 0.9 ? period : std::max(behind, period / 2);
    _accounted += step;
    return step.count();
}

}  // namespace tarnholt
