#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/base/content_error.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

uint64_t GlyphKey(Typeface typeface, char32_t code, int pixelSize, int outline) {
    return uint64_t(typeface) << 60 | uint64_t(outline) << 48 | uint64_t(pixelSize) << 32 | code;
}

constexpr int PAGE_SIDE = 4096;
/// A page is half as high as it is wide: that holds the art of a crowded battle and of the menus, which would leave
/// most of a square page of 64 MB empty. A page is never enlarged, as copying one takes the device longer than a frame.
constexpr int PAGE_ROWS = PAGE_SIDE / 2;
/// Beyond as many pages as would make three square ones, everything is rasterised anew.
constexpr size_t MOST_PAGES = 6;
/// Vector art of more pixels than this is scenery: drawn once or twice a frame, and soon replaced by other scenery.
constexpr int LARGEST_SHARED_AREA = 400 * 400;
constexpr int64_t IDLE_FRAMES = 600;
/// How long after its start a frame may wait for the pictures that it draws, leaving the rest of a frame of 50 ms for
/// the step before and for the device after.
constexpr auto FRAME_BUDGET = std::chrono::milliseconds(15);
/// How long a frame may spend on rasterising letters. A letter takes a few hundredths of a millisecond.
constexpr auto GLYPH_BUDGET = std::chrono::milliseconds(4);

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

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        pixel = {uint8_t(pixel.r * pixel.a / 255), uint8_t(pixel.g * pixel.a / 255), uint8_t(pixel.b * pixel.a / 255),
                 pixel.a};
    }
}

/// Everything done to a picture between the rasteriser and the device. The rasteriser rounds the height, and may round
/// the width, up by a pixel; so the size is the one that the cache reserved, the art ending within its last row.
Bitmap Finished(Bitmap bitmap, PixelSize size, bool grey, bool premultiplied, bool shared) {
    if (bitmap.Size() != size) bitmap = bitmap.Cropped({}, size);
    if (grey) Desaturate(bitmap);
    if (premultiplied) Premultiply(bitmap);
    return shared ? Extruded(bitmap) : bitmap;
}

int RasterWidth(const Sprite& sprite, float scale) {
    return std::max(1, ToInt(std::round(sprite.Bounds().Size().x * scale)));
}

/// The part of a raster of that size that the art covers.
Rect ArtOf(const Sprite& sprite, PixelSize size, int width) {
    const Vec2 bounds = sprite.Bounds().Size();
    const float height = bounds.y * static_cast<float>(width) / bounds.x;
    return {{}, {std::min(1.f, float(width) / size.x), std::min(1.f, height / size.y)}};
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
    stbrp_context packer{};
};

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer), _worker(std::make_unique<RasterWorker>()) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    _pageSide = info.max_texture_width > 0 ? std::min(info.max_texture_width, PAGE_SIDE) : PAGE_SIDE;
    _premultiplied = SDL_SetTextureBlendMode(_CreateTexture({1, 1}).get(), PremultipliedBlend()) == 0;
    _pageRows = info.max_texture_height > 0 ? std::min(info.max_texture_height, PAGE_ROWS) : PAGE_ROWS;
}

TextureCache::~TextureCache() = default;

void TextureCache::BeginFrame(bool patient, RasterWorker::Clock::time_point start) {
    _patient = patient;
    _frameStart = start;
    _glyphTime = {};
    _found.Forget();
    _Trim();
}

void TextureCache::FinishFrame() {
    const auto deadline = _patient ? RasterWorker::Clock::time_point::max() : _frameStart + FRAME_BUDGET;
    const std::vector<Pending> waiting = std::exchange(_pending, {});
    for (auto pending = waiting.begin(); pending != waiting.end(); ++pending) {
        if (pending->sprite >= _rasters.size()) continue;
        auto& rasters = _rasters[pending->sprite];
        const auto raster = std::ranges::find_if(rasters, [&](const Raster& raster) {
            return raster.order && raster.scale == pending->scale && raster.grey == pending->grey;
        });
        if (raster == rasters.end()) continue;
        if (!_patient && !raster->order->WaitUntil(deadline)) {
            _Blank(*raster);
            _pending.push_back(*pending);
            continue;
        }
        try {
            _Complete(pending->sprite, *raster, pending->name);
        } catch (const ContentError&) {
            _pending.insert(_pending.end(), pending + 1, waiting.end());
            throw;
        }
    }
}

TextureRegion TextureCache::GetSprite(const Sprite& sprite, float pixelsPerUnit, bool grey) {
    if (const TextureRegion* found = _found.Find(sprite, pixelsPerUnit, grey)) return *found;
    const float scale = _FittedScale(sprite, pixelsPerUnit);
    if (Raster* known = _Find(sprite, scale, grey)) {
        if (known->order && _patient) _Complete(sprite._index, *known, sprite.Name());
        _found.Keep(sprite, pixelsPerUnit, grey, known->region);
        return known->region;
    }
    if (!sprite.IsVector()) return _rasters[sprite._index].emplace_back(_RasteriseBitmap(sprite, scale, grey)).region;
    return _Ask(sprite, scale, grey);
}

void TextureCache::Prepare(const Sprite& sprite, float pixelsPerUnit) {
    const float scale = _FittedScale(sprite, pixelsPerUnit);
    if (!sprite.IsVector() || _Find(sprite, scale, false)) return;
    if (const auto prepared = _FindPrepared(sprite, scale, false); prepared != _prepared.end()) {
        prepared->lastWanted = _frame;
        return;
    }
    _prepared.push_back({&sprite, scale, false, _Order(sprite, scale, false, false), _frame});
}

std::optional<TextureRegion> TextureCache::FindSprite(const Sprite& sprite, float pixelsPerUnit, bool grey,
                                                      FoundPictures& found) {
    if (const TextureRegion* region = found.Find(sprite, pixelsPerUnit, grey)) return *region;
    // What the frame's own thread would do more with than look it up is left to that thread.
    const Raster* known = _FindKnown(sprite, _FittedScale(sprite, pixelsPerUnit), grey);
    if (!known || (known->order && _patient)) return std::nullopt;
    found.Keep(sprite, pixelsPerUnit, grey, known->region);
    return known->region;
}

const GlyphRegion* TextureCache::FindGlyph(Typeface typeface, char32_t code, int pixelSize, int outline) const {
    const auto glyph = _glyphs.find(GlyphKey(typeface, code, pixelSize, outline));
    return glyph == _glyphs.end() ? nullptr : &glyph->second;
}

std::optional<TextureRegion> TextureCache::FindSolid() const {
    return _solid.texture ? std::optional(_solid) : std::nullopt;
}

const GlyphRegion* TextureCache::GetGlyph(Typeface typeface, char32_t code, int pixelSize, int outline) {
    const uint64_t key = GlyphKey(typeface, code, pixelSize, outline);
    // Text too is left for a later frame once this frame's time for it is up. That time is its own, however long the
    // step before took: a new window's words would otherwise wait for as long as its opening keeps the frames late.
    if (!_patient && _glyphTime > GLYPH_BUDGET && !_glyphs.contains(key)) return nullptr;
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const auto start = RasterWorker::Clock::now();
        const GlyphPicture picture = Fonts::instance->Rasterise(typeface, code, pixelSize, outline);
        _glyphTime += RasterWorker::Clock::now() - start;
        if (!picture.bitmap.Pixels().empty()) {
            entry->second = {_AddToAtlas(picture.bitmap), Rect::FromSize(picture.offset, picture.bitmap.Size())};
        }
    }
    return &entry->second;
}

TextureRegion TextureCache::GetSolid() {
    if (!_solid.texture) _solid = _AddToAtlas(Bitmap({2, 2}, {255, 255, 255, 255}));
    return _solid;
}

size_t TextureCache::Bytes() const {
    size_t bytes = 0;
    for (const auto& page : _pages) bytes += BytesOf(page->texture.get());
    for (const auto& rasters : _rasters) {
        for (const Raster& raster : rasters) bytes += BytesOf(raster.ownTexture.get());
    }
    return bytes;
}

void TextureCache::Clear() {
    _found.Forget();
    _rasters.clear();
    _pending.clear();
    _glyphs.clear();
    _pages.clear();
    _solid = {};
}

void TextureCache::_Trim() {
    if (_pages.size() > MOST_PAGES) Clear();
    if (++_frame % 60 != 0) return;
    std::erase_if(_prepared, [&](const Prepared& prepared) { return _frame - prepared.lastWanted > IDLE_FRAMES; });
    for (auto& rasters : _rasters) {
        std::erase_if(
            rasters, [&](const Raster& raster) { return raster.ownTexture && _frame - raster.lastUsed > IDLE_FRAMES; });
    }
}

size_t FoundPictures::_Slot(const Sprite& sprite, float pixelsPerUnit, bool grey) {
    constexpr uint64_t MIXER = 0x9e3779b97f4a7c15;
    constexpr int SLOT_BITS = std::countr_zero(SLOTS);
    const uint64_t scale = std::bit_cast<uint32_t>(pixelsPerUnit);
    const uint64_t key = reinterpret_cast<uintptr_t>(&sprite) ^ scale << 32 ^ uint64_t(grey);
    return key * MIXER >> (64 - SLOT_BITS);
}

const TextureRegion* FoundPictures::Find(const Sprite& sprite, float pixelsPerUnit, bool grey) const {
    const Found& found = _found[_Slot(sprite, pixelsPerUnit, grey)];
    const bool same = found.sprite == &sprite && found.pixelsPerUnit == pixelsPerUnit && found.grey == grey;
    return same && found.generation == _generation ? &found.region : nullptr;
}

void FoundPictures::Keep(const Sprite& sprite, float pixelsPerUnit, bool grey, const TextureRegion& region) {
    _found[_Slot(sprite, pixelsPerUnit, grey)] = {&sprite, pixelsPerUnit, grey, _generation, region};
}

void FoundPictures::Forget() {
    if (++_generation != 0) return;
    _found.fill({});
    _generation = 1;
}

float TextureCache::_FittedScale(const Sprite& sprite, float pixelsPerUnit) const {
    const Vec2 size = sprite.Bounds().Size();
    const float largest = static_cast<float>(_pageSide - 2) / std::max(size.x, size.y);
    return std::min(sprite.IsVector() ? pixelsPerUnit : 1, largest);
}

PixelSize TextureCache::_RasterSize(const Sprite& sprite, float scale) const {
    const Vec2 bounds = sprite.Bounds().Size();
    const int width = RasterWidth(sprite, scale);
    return {width, std::max(1, ToInt(std::ceil(bounds.y * static_cast<float>(width) / bounds.x)))};
}

bool TextureCache::_IsShared(const Sprite& sprite, PixelSize size) const {
    const bool fitsPage = size.x <= _pageSide - 2 && size.y <= _pageRows - 2;
    return fitsPage && (!sprite.IsVector() || size.x * size.y <= LARGEST_SHARED_AREA);
}

// Finding a raster counts as a use of it.
TextureCache::Raster* TextureCache::_Find(const Sprite& sprite, float scale, bool grey) {
    if (_rasters.size() <= sprite._index) _rasters.resize(sprite._index + 1);
    return _FindKnown(sprite, scale, grey);
}

TextureCache::Raster* TextureCache::_FindKnown(const Sprite& sprite, float scale, bool grey) {
    if (_rasters.size() <= sprite._index) return nullptr;
    for (Raster& raster : _rasters[sprite._index]) {
        if (raster.scale != scale || raster.grey != grey) continue;
        // The threads that draw parts of a frame may all mark it at once, and all with the same frame.
        std::atomic_ref(raster.lastUsed).store(_frame, std::memory_order_relaxed);
        return &raster;
    }
    return nullptr;
}

// The nearest in size.
const TextureCache::Raster* TextureCache::_FindAnotherSize(const Sprite& sprite, float scale, bool grey) const {
    const Raster* nearest = nullptr;
    float nearestRatio = 0;
    for (const Raster& raster : _rasters[sprite._index]) {
        const float ratio = std::max(raster.scale, scale) / std::min(raster.scale, scale);
        if (raster.order || raster.grey != grey || (nearest && ratio >= nearestRatio)) continue;
        nearest = &raster;
        nearestRatio = ratio;
    }
    return nearest;
}

std::vector<TextureCache::Prepared>::iterator TextureCache::_FindPrepared(const Sprite& sprite, float scale,
                                                                          bool grey) {
    return std::ranges::find_if(_prepared, [&](const Prepared& prepared) {
        return prepared.sprite == &sprite && prepared.scale == scale && prepared.grey == grey;
    });
}

// The worker has a copy of the document, as the sprites may go before this cache does.
TextureCache::Order TextureCache::_Order(const Sprite& sprite, float scale, bool grey, bool urgent) {
    const PixelSize size = _RasterSize(sprite, scale);
    const bool shared = _IsShared(sprite, size), premultiplied = _premultiplied;
    auto finishing = [=](Bitmap bitmap) { return Finished(std::move(bitmap), size, grey, premultiplied, shared); };
    return _worker->Rasterise(sprite.Svg(), size.x, std::move(finishing), urgent);
}

// A picture already being rasterised ahead is hurried rather than begun again. While one of another size can stand in
// for it, it stays among those asked for ahead until it is done.
TextureRegion TextureCache::_Ask(const Sprite& sprite, float scale, bool grey) {
    auto prepared = _FindPrepared(sprite, scale, grey);
    if (!_patient && (prepared == _prepared.end() || !prepared->order->IsDone())) {
        if (const Raster* standIn = _FindAnotherSize(sprite, scale, grey)) {
            if (prepared == _prepared.end()) {
                prepared = _prepared.insert(_prepared.end(),
                                            {&sprite, scale, grey, _Order(sprite, scale, grey, true), _frame});
            }
            prepared->lastWanted = _frame;
            _worker->Hurry(prepared->order);
            return standIn->region;
        }
    }
    Order order;
    if (prepared != _prepared.end()) {
        order = std::move(prepared->order);
        _prepared.erase(prepared);
        _worker->Hurry(order);
    } else {
        order = _Order(sprite, scale, grey, true);
    }
    Raster& raster = _rasters[sprite._index].emplace_back(_Reserve(sprite, scale, grey));
    raster.order = std::move(order);
    if (_patient) {
        _Complete(sprite._index, raster, sprite.Name());
        return raster.region;
    }
    _pending.push_back({sprite._index, scale, grey, sprite.Name()});
    return raster.region;
}

TextureCache::Raster TextureCache::_Reserve(const Sprite& sprite, float scale, bool grey) {
    const PixelSize size = _RasterSize(sprite, scale);
    const Rect art = ArtOf(sprite, size, size.x);
    Raster raster{scale, grey, {}, nullptr, _frame};
    if (_IsShared(sprite, size)) {
        const Place place = _Place(size);
        raster.region = place.region.Part(art);
        raster.corner = place.corner;
    } else {
        raster.ownTexture = _CreateTexture(size);
        raster.region = {raster.ownTexture.get(), art};
    }
    return raster;
}

// A malformed document is dropped with its raster, so that it is reported again whenever it is drawn.
void TextureCache::_Complete(size_t sprite, Raster& raster, const std::string& name) {
    std::optional<Bitmap> bitmap = std::exchange(raster.order, nullptr)->Take();
    if (!bitmap) {
        auto& rasters = _rasters[sprite];
        rasters.erase(rasters.begin() + (&raster - rasters.data()));
        throw ContentError("the sprite \"" + name + "\" cannot be drawn");
    }
    if (raster.ownTexture) {
        _Upload(raster.ownTexture.get(), {}, *bitmap);
    } else {
        _Upload(raster.region.texture, raster.corner, *bitmap);
    }
}

// A page is cleared when it is made, but a texture of its own holds whatever the device left in it.
void TextureCache::_Blank(Raster& raster) {
    if (!raster.ownTexture || std::exchange(raster.blanked, true)) return;
    int width = 0, height = 0;
    SDL_QueryTexture(raster.ownTexture.get(), nullptr, nullptr, &width, &height);
    _Upload(raster.ownTexture.get(), {}, Bitmap({width, height}));
}

TextureCache::Raster TextureCache::_RasteriseBitmap(const Sprite& sprite, float scale, bool grey) {
    Bitmap bitmap = sprite.Rasterise(0);
    const int width = RasterWidth(sprite, scale);
    const Vec2 bounds = sprite.Bounds().Size();
    const float height = bounds.y * static_cast<float>(width) / bounds.x;
    if (scale < 1) bitmap = bitmap.Resized({width, std::max(1, ToInt(height))});
    if (grey) Desaturate(bitmap);

    Raster raster{scale, grey, {}, nullptr, _frame};
    const Rect art = ArtOf(sprite, bitmap.Size(), width);
    if (_IsShared(sprite, bitmap.Size())) {
        raster.region = _AddToAtlas(bitmap).Part(art);
    } else {
        if (_premultiplied) Premultiply(bitmap);
        raster.ownTexture = _CreateTexture(bitmap.Size());
        raster.region = {raster.ownTexture.get(), art};
        _Upload(raster.ownTexture.get(), {}, bitmap);
    }
    return raster;
}

TextureCache::Place TextureCache::_Place(PixelSize size) {
    stbrp_rect place{.w = size.x + 2, .h = size.y + 2};
    if (_pages.empty() || !stbrp_pack_rects(&_pages.back()->packer, &place, 1)) {
        // The packer leaves gaps, which filtering at an edge may reach, and art that is still being rasterised is
        // drawn from its place meanwhile: both must be clear.
        const PixelSize pageSize{_pageSide, _pageRows};
        Texture texture = _CreateTexture(pageSize);
        _Upload(texture.get(), {}, Bitmap(pageSize));
        _pages.push_back(std::make_unique<Page>(std::move(texture), pageSize));
        stbrp_pack_rects(&_pages.back()->packer, &place, 1);
    }
    const Page& page = *_pages.back();
    const Vec2 pageSize(page.packer.width, page.packer.height);
    const Rect uv = Rect::FromSize(Vec2(place.x + 1, place.y + 1) / pageSize, Vec2(size) / pageSize);
    return {{place.x, place.y}, {page.texture.get(), uv}};
}

TextureRegion TextureCache::_AddToAtlas(const Bitmap& bitmap) {
    const Place place = _Place(bitmap.Size());
    Bitmap ready = bitmap;
    if (_premultiplied) Premultiply(ready);
    _Upload(place.region.texture, place.corner, Extruded(ready));
    return place.region;
}

TextureCache::Texture TextureCache::_CreateTexture(PixelSize size) {
    Texture texture{SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                    SDL_DestroyTexture};
    if (!texture) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), _premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    return texture;
}

/// The pixels are ready for the device: premultiplied where it blends so.
void TextureCache::_Upload(SDL_Texture* texture, PixelSize corner, const Bitmap& bitmap) const {
    const SDL_Rect area{corner.x, corner.y, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(texture, &area, bitmap.Pixels().data(), bitmap.Width() * int{sizeof(Pixel)});
}

}  // namespace tarnholt
