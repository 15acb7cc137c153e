#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace tarnholt {

/// Plays a finger's gestures through the Input, for tests and the driver. `step` runs one frame.
void PlayTap(Vec2 pixel, const std::function<void()>& step);
/// The finger rests before it lifts, so that nothing is flung.
void PlayDrag(Vec2 from, Vec2 to, int frames, const std::function<void()>& step);

}  // namespace tarnholt
