/*
 * Turns UTF-8 bytes into code points and back. Decoding takes one code at a time off the front of
 * a view, at least a byte each time, so it ends on any input; encoding finds a code's length in
 * the same table of first codes.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace tarnholt {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
/// The first code that needs that many bytes.
constexpr char32_t FIRST_CODE[] = {0, 0, 0x80, 0x800, 0x10000, 0x110000};

char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left for the next call: E2 41 gives U+FFFD, then A.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code < FIRST_CODE[length] || code >= FIRST_CODE[5] || isSurrogate ? REPLACEMENT : code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCode(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int length = 1;
        while (length < 4 && code >= FIRST_CODE[length + 1]) ++length;
        // The cast keeps the low byte: U+20AC takes 3 bytes, 0xff00 >> 3 is 0x1fe0, and with the
        // top bits, 2, that gives E2.
        const int marker = length == 1 ? 0 : 0xff00 >> length;
        bytes += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

}  // namespace tarnholt
