#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt::Utils {

/// Empty parts count, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

/// Lowers the Latin and Cyrillic letters of a UTF-8 text.
std::string ToLower(std::string_view text);

/// Replaces each backslash-u escape by its character, in UTF-8. Nothing when one is not hexadecimal.
std::optional<std::string> DecodeEncodedNonAsciiCharacters(std::string_view text);

/// The number that the whole text spells, spaces around it apart.
template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace tarnholt::Utils
