#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace tarnholt {

/// A picture from outside the game is decoded only when its header claims at most this many pixels.
constexpr size_t MOST_OUTSIDE_PIXELS = 4096 * 4096;

/// The size that a PNG or a JPEG gives in its header, read without decoding the picture, so that a reply which claims
/// to be enormous can be refused before any memory is set aside for it. Nothing for other or truncated bytes.
std::optional<PixelSize> DeclaredPictureSize(std::string_view bytes);

/// Decodes a PNG or a JPEG that came from outside the game, and refuses one whose header claims more than `mostPixels`:
/// a small reply could otherwise ask for gigabytes.
std::optional<Bitmap> DecodeOutsidePicture(std::string_view bytes, size_t mostPixels = MOST_OUTSIDE_PIXELS);

}  // namespace tarnholt
