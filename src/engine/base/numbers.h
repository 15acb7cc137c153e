#pragma once

#include <cstdint>
#include <limits>

namespace tarnholt {

constexpr float PI = 3.14159265358979f;

/// The one way from a float to an integer: truncates toward zero, saturates, and reads NaN as 0.
constexpr int ToInt(double value) {
    if (value != value) return 0;
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
constexpr int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

/// NaN reads as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Lands exactly on the target when it is within one step.
constexpr float MoveTowards(float value, float target, float step) {
    if (target - value > step) return value + step;
    return value - target > step ? value - step : target;
}

constexpr float ToRadians(float degrees) { return degrees * (PI / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / PI); }

}  // namespace tarnholt
