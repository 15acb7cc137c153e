#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/fonts.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

constexpr int PAGE_SIDE = 4096;
/// A page starts this many rows high, and grows by half again, in whole steps of it, as it fills: a battle's art needs
/// a few hundred rows of a full page, whose 64 MB would be mostly empty.
constexpr int PAGE_ROWS_STEP = 256;
constexpr size_t MOST_PAGES = 3;
/// Vector art of more pixels than this is scenery: drawn once or twice a frame, and soon replaced by other scenery.
constexpr int LARGEST_SHARED_AREA = 400 * 400;
constexpr int64_t IDLE_FRAMES = 600;

SDL_BlendMode PremultipliedBlend() {
    constexpr auto ONE = SDL_BLENDFACTOR_ONE, REST = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(ONE, REST, SDL_BLENDOPERATION_ADD, ONE, REST, SDL_BLENDOPERATION_ADD);
}

/// Repeats the outermost pixels once more, so that filtering at the edge never reaches a neighbour in the atlas.
Bitmap Extruded(const Bitmap& bitmap) {
    Bitmap padded = bitmap.Cropped({-1, -1}, bitmap.Size() + 2);
    const PixelSize last = padded.Size() - 1;
    for (int y = 1; y < last.y; ++y) {
        padded.At(0, y) = padded.At(1, y);
        padded.At(last.x, y) = padded.At(last.x - 1, y);
    }
    std::copy_n(&padded.At(0, 1), padded.Width(), &padded.At(0, 0));
    std::copy_n(&padded.At(0, last.y - 1), padded.Width(), &padded.At(0, last.y));
    return padded;
}

void Desaturate(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels())
        pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
}

int RasterWidth(const Sprite& sprite, float scale) {
    return std::max(1, ToInt(std::round(sprite.Bounds().Size().x * scale)));
}

size_t BytesOf(SDL_Texture* texture) {
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return sizeof(Pixel) * width * height;
}

}  // namespace

struct TextureCache::Page {
    Page(Texture pageTexture, PixelSize size) : texture(std::move(pageTexture)), nodes(size.x) {
        stbrp_init_target(&packer, size.x, size.y, nodes.data(), size.x);
    }

    Texture texture;
    std::vector<stbrp_node> nodes;
    /// Its height is the texture's; the packer's outline of what is taken does not depend on it, so it can grow.
    stbrp_context packer{};
};

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer), _worker(std::make_unique<RasterWorker>()) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _pageSide = info.max_texture_width > 0 ? std::min(info.max_texture_width, PAGE_SIDE) : PAGE_SIDE;
    _premultiplied = SDL_SetTextureBlendMode(_CreateTexture({1, 1}).get(), PremultipliedBlend()) == 0;
    _canGrow = SDL_RenderTargetSupported(renderer);
    _firstRows = _canGrow ? std::min(_pageSide, PAGE_ROWS_STEP) : _pageSide;
}

TextureCache::~TextureCache() = default;

TextureRegion TextureCache::GetSprite(const Sprite& sprite, float pixelsPerUnit, bool grey) {
    const float scale = _FittedScale(sprite, pixelsPerUnit);
    if (const Raster* known = _Find(sprite, scale, grey)) return known->region;
    return _rasters[sprite._index].emplace_back(_Rasterise(sprite, scale, grey)).region;
}

void TextureCache::Prepare(const Sprite& sprite, float pixelsPerUnit) {
    const float scale = _FittedScale(sprite, pixelsPerUnit);
    if (!sprite.IsVector() || _Find(sprite, scale, false)) return;
    if (const auto prepared = _FindPrepared(sprite, scale); prepared != _prepared.end()) {
        prepared->lastWanted = _frame;
        return;
    }
    // The worker has a copy of the document, as the sprites may go before this cache does.
    _prepared.push_back({&sprite, scale, _worker->Rasterise(sprite.Svg(), RasterWidth(sprite, scale)), _frame});
}

const TextureCache::Glyph& TextureCache::GetGlyph(Typeface typeface, char32_t code, int pixelSize, int outline) {
    const uint64_t key = uint64_t(typeface) << 60 | uint64_t(outline) << 48 | uint64_t(pixelSize) << 32 | code;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const GlyphPicture picture = Fonts::instance->Rasterise(typeface, code, pixelSize, outline);
        if (!picture.bitmap.Pixels().empty()) {
            entry->second = {_AddToAtlas(picture.bitmap), Rect::FromSize(picture.offset, picture.bitmap.Size())};
        }
    }
    return entry->second;
}

TextureRegion TextureCache::GetSolid() {
    if (!_solid.texture) _solid = _AddToAtlas(Bitmap({2, 2}, {255, 255, 255, 255}));
    return _solid;
}

size_t TextureCache::Bytes() const {
    size_t bytes = 0;
    for (const auto& page : _pages) bytes += BytesOf(page->texture.get());
    for (const Texture& texture : _retired) bytes += BytesOf(texture.get());
    for (const auto& rasters : _rasters) {
        for (const Raster& raster : rasters) bytes += BytesOf(raster.ownTexture.get());
    }
    return bytes;
}

void TextureCache::Trim() {
    _retired.clear();
    if (_pages.size() > MOST_PAGES) Clear();
    if (++_frame % 60 != 0) return;
    std::erase_if(_prepared, [&](const Prepared& prepared) { return _frame - prepared.lastWanted > IDLE_FRAMES; });
    for (auto& rasters : _rasters) {
        std::erase_if(
            rasters, [&](const Raster& raster) { return raster.ownTexture && _frame - raster.lastUsed > IDLE_FRAMES; });
    }
}

void TextureCache::Clear() {
    _rasters.clear();
    _glyphs.clear();
    _pages.clear();
    _solid = {};
}

float TextureCache::_FittedScale(const Sprite& sprite, float pixelsPerUnit) const {
    const Vec2 size = sprite.Bounds().Size();
    const float largest = static_cast<float>(_pageSide - 2) / std::max(size.x, size.y);
    return std::min(sprite.IsVector() ? pixelsPerUnit : 1, largest);
}

// Finding a raster counts as a use of it.
TextureCache::Raster* TextureCache::_Find(const Sprite& sprite, float scale, bool grey) {
    if (_rasters.size() <= sprite._index) _rasters.resize(sprite._index + 1);
    for (Raster& raster : _rasters[sprite._index]) {
        if (raster.scale != scale || raster.grey != grey) continue;
        raster.lastUsed = _frame;
        return &raster;
    }
    return nullptr;
}

std::vector<TextureCache::Prepared>::iterator TextureCache::_FindPrepared(const Sprite& sprite, float scale) {
    return std::ranges::find_if(
        _prepared, [&](const Prepared& prepared) { return prepared.sprite == &sprite && prepared.scale == scale; });
}

Bitmap TextureCache::_TakeBitmap(const Sprite& sprite, float scale) {
    if (const auto prepared = _FindPrepared(sprite, scale); prepared != _prepared.end()) {
        std::optional<Bitmap> bitmap = prepared->order->Take();
        _prepared.erase(prepared);
        if (bitmap) return std::move(*bitmap);
    }
    return sprite.Rasterise(RasterWidth(sprite, scale));
}

TextureCache::Raster TextureCache::_Rasterise(const Sprite& sprite, float scale, bool grey) {
    const Vec2 size = sprite.Bounds().Size();
    const int width = RasterWidth(sprite, scale);
    const float height = size.y * static_cast<float>(width) / size.x;
    Bitmap bitmap = _TakeBitmap(sprite, scale);
    if (!sprite.IsVector() && scale < 1) bitmap = bitmap.Resized({width, std::max(1, ToInt(height))});
    if (grey) Desaturate(bitmap);

    Raster raster{scale, grey, {}, nullptr, _frame};
    // The bitmap's size is rounded up, so the art may end within its last row and column.
    const Rect art{{}, {std::min(1.f, float(width) / bitmap.Width()), std::min(1.f, height / bitmap.Height())}};
    const bool fitsPage = std::max(bitmap.Width(), bitmap.Height()) <= _pageSide - 2;
    if (fitsPage && (!sprite.IsVector() || bitmap.Width() * bitmap.Height() <= LARGEST_SHARED_AREA)) {
        raster.region = _AddToAtlas(bitmap).Part(art);
    } else {
        raster.ownTexture = _CreateTexture(bitmap.Size());
        raster.region = {raster.ownTexture.get(), art};
        _Upload(raster.ownTexture.get(), {}, std::move(bitmap));
    }
    return raster;
}

TextureRegion TextureCache::_AddToAtlas(const Bitmap& bitmap) {
    stbrp_rect place{.w = bitmap.Width() + 2, .h = bitmap.Height() + 2};
    while (_pages.empty() || !stbrp_pack_rects(&_pages.back()->packer, &place, 1)) {
        if (_pages.empty() || _pages.back()->packer.height >= _pageSide) {
            _pages.push_back(
                std::make_unique<Page>(_CreatePageTexture({_pageSide, _firstRows}), PixelSize{_pageSide, _firstRows}));
        } else {
            _Grow(*_pages.back());
        }
    }
    const Page& page = *_pages.back();
    _Upload(page.texture.get(), {place.x, place.y}, Extruded(bitmap));
    const Vec2 size(page.packer.width, page.packer.height);
    return {page.texture.get(), Rect::FromSize(Vec2(place.x + 1, place.y + 1) / size, Vec2(bitmap.Size()) / size)};
}

// The new texture holds the old one at its top, so a region moves only in its share of the height.
void TextureCache::_Grow(Page& page) {
    const int rows = page.packer.height;
    const int grownRows = std::min(_pageSide, (rows + rows / 2 + PAGE_ROWS_STEP - 1) / PAGE_ROWS_STEP * PAGE_ROWS_STEP);
    Texture grown = _CreatePageTexture({page.packer.width, grownRows});
    SDL_Texture* old = page.texture.get();
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, grown.get());
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetTextureBlendMode(old, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(old, SDL_ScaleModeNearest);
    const SDL_Rect top{0, 0, page.packer.width, rows};
    SDL_RenderCopy(_renderer, old, nullptr, &top);
    SDL_SetTextureScaleMode(old, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(old, _premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, target);

    const float share = static_cast<float>(rows) / static_cast<float>(grownRows);
    const auto move = [&](TextureRegion& region) {
        if (region.texture != old) return;
        region.texture = grown.get();
        region.uv.min.y *= share;
        region.uv.max.y *= share;
    };
    for (auto& rasters : _rasters) {
        for (Raster& raster : rasters) move(raster.region);
    }
    for (auto& [key, glyph] : _glyphs) move(glyph.region);
    move(_solid);
    // What has been drawn in this frame still refers to the old texture.
    _retired.push_back(std::exchange(page.texture, std::move(grown)));
    page.packer.height = grownRows;
}

// A page is cleared, as the packer leaves gaps that filtering at an edge may reach, and can be drawn into, so that it
// can grow.
TextureCache::Texture TextureCache::_CreatePageTexture(PixelSize size) {
    if (!_canGrow) return _CreateTexture({_pageSide, _pageSide});
    Texture texture = _CreateTexture(size, true);
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, texture.get());
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, target);
    return texture;
}

TextureCache::Texture TextureCache::_CreateTexture(PixelSize size, bool target) {
    const int access = target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    Texture texture{SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y), SDL_DestroyTexture};
    if (!texture) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), _premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    return texture;
}

void TextureCache::_Upload(SDL_Texture* texture, PixelSize corner, Bitmap bitmap) const {
    if (_premultiplied) {
        for (Pixel& pixel : bitmap.Pixels()) {
            if (pixel.a == 255) continue;
            pixel = {uint8_t(pixel.r * pixel.a / 255), uint8_t(pixel.g * pixel.a / 255),
                     uint8_t(pixel.b * pixel.a / 255), pixel.a};
        }
    }
    const SDL_Rect area{corner.x, corner.y, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(texture, &area, bitmap.Pixels().data(), bitmap.Width() * int{sizeof(Pixel)});
}

}  // namespace tarnholt
