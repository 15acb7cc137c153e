/*
 * Turns hex colour text into a Color, or into nothing if any character is left over.
 */
#include "engine/base/color.h"

#include <charconv>

namespace tarnholt {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // The lowest byte is the alpha: "#ff000080" gives red at 128 / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8, (value & 255) / 255.f) : Hex(value);
}

}  // namespace tarnholt
