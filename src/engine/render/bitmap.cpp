/*
 * Turns encoded pictures into a Bitmap and back through SDL streams over memory, and copies or
 * scales pixels by hand. Decoding loads a surface that TakeSurface turns into a Bitmap; encoding
 * wraps the pixels in a surface instead. Cropping is a paste with a negated corner, so the
 * clipping is done in Paste alone.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/surface.h"

namespace tarnholt {
namespace {

using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream ReadFrom(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Weighted by alpha, so that transparent pixels do not darken their neighbours.
Pixel Average(const Bitmap& bitmap, PixelSize from, PixelSize to) {
    uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            r += uint64_t{pixel.r} * pixel.a;
            g += uint64_t{pixel.g} * pixel.a;
            b += uint64_t{pixel.b} * pixel.a;
            a += pixel.a;
        }
    }
    // Guards the divisions by total alpha below; the result is a clear pixel.
    if (a == 0) return {};
    // Colour is divided by total alpha, but alpha by the pixel count: an opaque red beside a clear
    // pixel gives red 255 and alpha 127.
    return {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / (uint64_t(to.x - from.x) * (to.y - from.y)))};
}

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = ReadFrom(bytes);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
    return TakeSurface(IMG_Load_RW(stream.get(), 0));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width) {
    const Stream stream = ReadFrom(svg);
    return stream ? TakeSurface(IMG_LoadSizedSVG_RW(stream.get(), width, 0)) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
    // Room for a picture that does not compress at all.
    std::string bytes(_pixels.size() * 5 + _size.y * 2 + 1024, '\0');
    const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    SDL_Surface* surface = WrapInSurface(*this);
    const bool saved = surface && IMG_SavePNG_RW(surface, stream.get(), 0) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(std::string("cannot encode a PNG: ") + IMG_GetError());
    // The stream's position is the length written; the unused room after it is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

Bitmap Bitmap::Cropped(PixelSize corner, PixelSize size) const {
    Bitmap cropped(size);
    cropped.Paste(*this, -corner);
    return cropped;
}

void Bitmap::Paste(const Bitmap& source, PixelSize corner) {
    const int left = std::max(corner.x, 0);
    const int right = std::min(corner.x + source.Width(), Width());
    const int bottom = std::min(corner.y + source.Height(), Height());
    // Without overlap sideways the count would be zero or negative, so no row is copied.
    for (int y = std::max(corner.y, 0); y < bottom && left < right; ++y) {
        std::copy_n(&source.At(left - corner.x, y - corner.y), right - left, &At(left, y));
    }
}

Bitmap Bitmap::Resized(PixelSize size) const {
    Bitmap resized(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PixelSize from = PixelSize{x, y} * _size / size;
            const PixelSize to = PixelSize{x + 1, y + 1} * _size / size;
            // When enlarging, a range can be empty, so it takes at least one pixel: from 2 to 4
            // wide, x = 0 covers 0 to 0, widened to 1.
            resized.At(x, y) = Average(*this, from, {std::max(to.x, from.x + 1), std::max(to.y, from.y + 1)});
        }
    }
    return resized;
}

}  // namespace tarnholt
