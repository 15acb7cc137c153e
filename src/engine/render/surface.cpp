/*
 * Moves pictures between SDL surfaces and bitmaps, by copy one way and by a shared view the other.
 */
#include "engine/render/surface.h"

#include <SDL.h>

namespace tarnholt {

std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The original is freed even if the conversion failed and gave null.
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    // Surface rows may be padded, so the copy goes by pitch.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(), surface->w * int{sizeof(Pixel)});
    SDL_FreeSurface(surface);
    return bitmap;
}

// The bitmap must outlive the surface.
SDL_Surface* WrapInSurface(const Bitmap& bitmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                              bitmap.Height(), 32, bitmap.Width() * int{sizeof(Pixel)},
                                              SDL_PIXELFORMAT_RGBA32);
}

}  // namespace tarnholt
