#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tarnholt {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with straight alpha and its first row at the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    /// Reads a PNG or a JPEG; nothing when the bytes are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Rasterises an SVG document at that width; nothing when it is malformed.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width);
    std::string EncodePng() const;

    PixelSize Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    std::vector<Pixel>& Pixels() { return _pixels; }
    const std::vector<Pixel>& Pixels() const { return _pixels; }

    /// Both leave out what falls outside either picture. Paste replaces pixels; it does not blend.
    Bitmap Cropped(PixelSize corner, PixelSize size) const;
    void Paste(const Bitmap& source, PixelSize corner);
    /// Each new pixel is the average of those it covers.
    Bitmap Resized(PixelSize size) const;

private:
    PixelSize _size{};
    std::vector<Pixel> _pixels;
};

}  // namespace tarnholt
