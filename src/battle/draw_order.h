#pragma once

/// The sorting orders of the battlefield, from the back. Within one order the nearer z is drawn later.
namespace tarnholt::DrawOrder {

constexpr int SKY = -100;
/// The clouds that rain brings, over the background's sky.
constexpr int OVERCAST = -95;
constexpr int DISTANT_SMOKE = -90;
constexpr int LANDSCAPE = -80;
/// Blood and scorch marks.
constexpr int GROUND_MARKS = -50;
/// Figures, and whatever stands among them.
constexpr int FIELD = 0;
constexpr int EFFECTS = 1;
constexpr int FOREGROUND = 2;
constexpr int WEATHER = 3;
constexpr int HEALTH_BARS = 500;
/// Over the bars, since they come and go.
constexpr int RISING_TEXTS = 501;

/// The z of a figure that stands this far above the middle of the path.
constexpr float DepthAt(float offsetY) { return offsetY - 0.42f; }

}  // namespace tarnholt::DrawOrder
