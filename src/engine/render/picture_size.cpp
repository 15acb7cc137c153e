#include "engine/render/picture_size.h"

#include <cstdint>

namespace tarnholt {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n"sv;
/// The first chunk of every PNG, with its length and name in front of the width and the height.
constexpr std::string_view PNG_HEADER_CHUNK = "\0\0\0\x0dIHDR"sv;
constexpr size_t PNG_WIDTH_AT = PNG_SIGNATURE.size() + PNG_HEADER_CHUNK.size();

constexpr unsigned char JPEG_MARK = 0xff;
constexpr unsigned char JPEG_START = 0xd8;
constexpr unsigned char JPEG_SCAN = 0xda;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PixelSize> PngSize(std::string_view bytes) {
    if (bytes.size() < PNG_WIDTH_AT + 8 ||
        bytes.substr(PNG_SIGNATURE.size(), PNG_HEADER_CHUNK.size()) != PNG_HEADER_CHUNK) {
        return std::nullopt;
    }
    const uint32_t width = BigEndian(bytes, PNG_WIDTH_AT, 4);
    const uint32_t height = BigEndian(bytes, PNG_WIDTH_AT + 4, 4);
    // The format allows no more than 2^31 - 1 either way.
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return PixelSize(width, height);
}

/// The frame markers; 0xc4, 0xc8 and 0xcc share their range but are tables and an extension.
bool IsFrameMarker(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool StandsAlone(unsigned char marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7); }

// Segments up to the frame header each give their own length; the frame header holds the precision, then the height
// and the width.
std::optional<PixelSize> JpegSize(std::string_view bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != JPEG_MARK) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == JPEG_MARK) {
            ++at;
        } else if (StandsAlone(marker)) {
            at += 2;
        } else if (marker == JPEG_SCAN) {
            return std::nullopt;
        } else if (IsFrameMarker(marker)) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return PixelSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        } else {
            at += 2 + BigEndian(bytes, at + 2, 2);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> DeclaredPictureSize(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) return PngSize(bytes);
    const bool isJpeg = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == JPEG_MARK &&
                        static_cast<unsigned char>(bytes[1]) == JPEG_START;
    return isJpeg ? JpegSize(bytes) : std::nullopt;
}

std::optional<Bitmap> DecodeOutsidePicture(std::string_view bytes, size_t mostPixels) {
    const std::optional<PixelSize> size = DeclaredPictureSize(bytes);
    if (!size || static_cast<size_t>(size->x) * static_cast<size_t>(size->y) > mostPixels) return std::nullopt;
    return Bitmap::Decode(bytes);
}

}  // namespace tarnholt
