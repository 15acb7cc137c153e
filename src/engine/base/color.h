/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels.
 * Nothing here clamps, so results can leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnholt {

/// A colour with straight alpha, each channel from 0 to 1. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are ignored: 0xff8000 gives 1, about 0.5, and 0.
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies the alpha it has, where WithAlpha replaces it: 0.5 faded by 0.5 is 0.25.
    constexpr Color Faded(float share) const { return {r, g, b, a * share}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Compares the floats exactly, so rounding in earlier arithmetic counts as a difference.
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

}  // namespace tarnholt
