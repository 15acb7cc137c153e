#include "core/utils/text.h"

#include <algorithm>
#include <cctype>

namespace tarnholt::Utils {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr size_t ESCAPE_LENGTH = 6;

void AppendUtf8(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr unsigned LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LEAD_BITS[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

char32_t LowerTwoByteLetter(char32_t letter) {
    if ((letter >= U'À' && letter <= U'Þ' && letter != U'×') || (letter >= U'А' && letter <= U'Я')) return letter + 0x20;
    if (letter >= U'Ѐ' && letter <= U'Џ') return letter + 0x50;
    return letter == U'Œ' ? U'œ' : letter;
}

bool StartsWithEscape(std::string_view text) {
    return text.size() >= ESCAPE_LENGTH && text.starts_with("\\u") &&
           std::ranges::all_of(text.substr(2, 4), [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

/// The UTF-16 code unit of the escape that the text starts with.
std::optional<char32_t> ReadEscape(std::string_view text) {
    if (!StartsWithEscape(text)) return std::nullopt;
    unsigned unit = 0;
    const char* last = text.data() + ESCAPE_LENGTH;
    if (std::from_chars(text.data() + 2, last, unit, 16).ptr != last) return std::nullopt;
    return unit;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACES);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool startsPair = byte >= 0xC2 && byte <= 0xDF && i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80;
        if (startsPair) {
            AppendUtf8(lower, LowerTwoByteLetter((byte & 0x1F) << 6 | (text[++i] & 0x3F)));
        } else {
            lower += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        }
    }
    return lower;
}

std::optional<std::string> DecodeEncodedNonAsciiCharacters(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        if (!StartsWithEscape(text)) {
            decoded += text.front();
            text.remove_prefix(1);
            continue;
        }
        const std::optional<char32_t> unit = ReadEscape(text);
        if (!unit) return std::nullopt;
        text.remove_prefix(ESCAPE_LENGTH);
        const char32_t next = ReadEscape(text).value_or(0);
        if (IsHighSurrogate(*unit) && IsLowSurrogate(next)) {
            AppendUtf8(decoded, 0x10000 + ((*unit - 0xD800) << 10) + (next - 0xDC00));
            text.remove_prefix(ESCAPE_LENGTH);
        } else {
            AppendUtf8(decoded, IsHighSurrogate(*unit) || IsLowSurrogate(*unit) ? REPLACEMENT_CHARACTER : *unit);
        }
    }
    return decoded;
}

}  // namespace tarnholt::Utils
