#pragma once

#include <functional>
#include <thread>

namespace tarnholt {

/// Makes a callback arrive on a foreign thread, as a real service's would. It waits for that thread, so that a seeded
/// run still repeats frame for frame.
inline void CallOnOtherThread(const std::function<void()>& call) { std::thread(call).join(); }

}  // namespace tarnholt
