/*
 * Text helpers that work without a locale's rules: splitting, replacing, trimming, lowering case
 * and decoding backslash-u escapes. Those that only look for ASCII work on bytes, which leaves
 * UTF-8 intact; ToLower has to decode into code points first. The escape decoder relies on the
 * small functions at the top to recognise an escape, read its UTF-16 unit and tell the halves of a
 * surrogate pair apart.
 */
#include "core/utils/text.h"

#include <algorithm>
#include <cctype>

#include "engine/base/utf8.h"

namespace tarnholt::Utils {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr size_t ESCAPE_LENGTH = 6;

char32_t LowerLetter(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // The Latin ranges leave out the multiplication sign, which lies between Ö and Ø and is no
    // letter.
    if (within(U'A', U'Z') || within(U'À', U'Ö') || within(U'Ø', U'Þ') || within(U'А', U'Я')) return letter + 0x20;
    // These capitals lie 0x50 below their small forms: Ё is U+0401, ё is U+0451.
    if (within(U'Ѐ', U'Џ')) return letter + 0x50;
    return letter == U'Œ' ? U'œ' : letter;
}

bool StartsWithEscape(std::string_view text) {
    // Accepts any letter or digit, not just hexadecimal ones, so that a misspelt escape is
    // reported by the decoder instead of passing as plain text.
    return text.size() >= ESCAPE_LENGTH && text.starts_with("\\u") &&
           std::ranges::all_of(text.substr(2, 4), [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

/// The UTF-16 code unit of the escape that the text starts with.
std::optional<char32_t> ReadEscape(std::string_view text) {
    if (!StartsWithEscape(text)) return std::nullopt;
    unsigned unit = 0;
    const char* last = text.data() + ESCAPE_LENGTH;
    // from_chars stops at the first character that is not hexadecimal, so all four digits counted
    // only if it reached the end.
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
    // What follows the last separator is a part too: "a,,b" gives "a", "" and "b", and "a," ends
    // with "".
    parts.emplace_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so a replacement that contains the searched text is
    // not replaced again. An empty search text would match forever, hence the check.
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACES);
    // A blank text has no first character to cut from, and substr would throw on npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    std::ranges::transform(letters, letters.begin(), LowerLetter);
    return EncodeUtf8(letters);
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
        // Only a look ahead: the second escape is consumed if it completes a pair, otherwise the
        // next round handles it, bad digits included.
        const char32_t next = ReadEscape(text).value_or(0);
        char32_t character = *unit;
        if (IsHighSurrogate(character) && IsLowSurrogate(next)) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            character = 0x10000 + ((character - 0xD800) << 10) + (next - 0xDC00);
            text.remove_prefix(ESCAPE_LENGTH);
        } else if (IsHighSurrogate(character) || IsLowSurrogate(character)) {
            // Half a pair alone is no character and has no valid UTF-8 form.
            character = REPLACEMENT_CHARACTER;
        }
        decoded += EncodeUtf8({&character, 1});
    }
    return decoded;
}

}  // namespace tarnholt::Utils
