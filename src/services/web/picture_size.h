#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace tarnholt {

/// The size that a PNG or a JPEG gives in its header, read without decoding the picture, so that a reply which claims
/// to be enormous can be refused before any memory is set aside for it. Nothing for other or truncated bytes.
std::optional<PixelSize> DeclaredPictureSize(std::string_view bytes);

}  // namespace tarnholt
