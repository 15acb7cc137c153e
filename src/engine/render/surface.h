#pragma once

#include <optional>

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace tarnholt {

/// Copies a surface's pixels and frees it; nothing for null.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

/// A surface over the bitmap's own pixels, which the caller frees.
SDL_Surface* WrapInSurface(const Bitmap& bitmap);

}  // namespace tarnholt
