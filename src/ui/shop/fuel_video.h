#pragma once

#include <functional>
#include <string>

namespace tarnholt {

constexpr int FUEL_PER_VIDEO = 4;

/// Shows a rewarded video that pays fuel, even beyond a full tank. `onPaid` may run after its caller is gone.
void ShowFuelVideo(const std::string& adSpace, std::function<void()> onPaid);

}  // namespace tarnholt
