#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/base/worker_pool.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace tarnholt {
namespace {

constexpr float HALF_OCTAVE = 1.41421356f;
/// Art may be drawn this much larger than it was rasterised: enough for a button's bounce.
constexpr float MOST_MAGNIFIED = 1.11f;

using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int32_t __attribute__((vector_size(16)));

/// Each channel clamped to 0 to 1 (NaN to 0) and rounded to a byte, half away from zero as std::lround does, four at
/// once: one call of the library for every channel of every quad was a large part of a battle's frame.
Pixel ToPixel(Channels channels) {
    const Channels zero{};
    const Channels one = zero + 1;
    const Channels clamped = channels > zero ? (channels < one ? channels : one) : zero;
    const Channels scaled = clamped * 255;
    const WholeChannels whole = __builtin_convertvector(scaled, WholeChannels);
    // A true comparison is -1 in every bit.
    const WholeChannels rounded = whole - (scaled - __builtin_convertvector(whole, Channels) >= 0.5f);
    return {static_cast<uint8_t>(rounded[0]), static_cast<uint8_t>(rounded[1]), static_cast<uint8_t>(rounded[2]),
            static_cast<uint8_t>(rounded[3])};
}

/// Growing the list by resizing it would clear the new places before they are written.
template <typename T, typename Allocator, size_t N>
void Extend(std::vector<T, Allocator>& list, const T (&items)[N]) {
    list.insert(list.end(), std::begin(items), std::end(items));
}

constexpr int QUAD_CORNERS = 4;
constexpr int QUAD_INDICES = 6;
constexpr int QUADS_AT_ONCE = 64;

/// The bits of a float's mantissa, below its exponent.
constexpr int MANTISSA_BITS = 23;

/// A positive normal number as its mantissa, from 0.5 to below 1, and its power of two, as std::frexp gives them
/// without a call of the library.
float Mantissa(float number, int& octave) {
    constexpr uint32_t EXPONENT = 0xff << MANTISSA_BITS;
    constexpr uint32_t HALF = 126 << MANTISSA_BITS;
    const auto bits = std::bit_cast<uint32_t>(number);
    octave = static_cast<int>((bits & EXPONENT) >> MANTISSA_BITS) - 126;
    return std::bit_cast<float>((bits & ~EXPONENT) | HALF);
}

/// 2 to that power, for the powers that a normal number can hold.
float PowerOfTwo(int octave) { return std::bit_cast<float>(static_cast<uint32_t>(octave + 127) << MANTISSA_BITS); }

}  // namespace

Painter::Painter(TextureCache& textures, DrawList& list, PixelSize size)
    : _textures(textures), _list(list), _size(size), _clip{{}, size} {}

// Almost every quad goes on with the batch before it.
DrawList::Batch& Painter::_BatchFor(SDL_Texture* texture) {
    auto& batches = _list.batches;
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == _clip) return batches.back();
    return _NewBatch(texture);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toScreen, const Paint& paint) {
    if (paint.color.a <= 0 || !IsVisible(toScreen.Apply(sprite.Bounds()))) return;
    // Something stretched far along one axis, like a tracer, need not be rasterised that large along both.
    const Vec2 scale = toScreen.Scale();
    const float pixelsPerUnit = std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
    const TextureRegion region = Resolve(sprite, pixelsPerUnit, paint.grey);
    DrawVisibleRegion(region, sprite.Bounds(), toScreen, paint);
}

void Painter::DrawRegion(const TextureRegion& region, const Rect& rect, const Affine& toScreen, const Paint& paint) {
    if (IsVisible(toScreen.Apply(rect))) DrawVisibleRegion(region, rect, toScreen, paint);
}

void Painter::DrawVisibleRegion(const TextureRegion& region, const Rect& rect, const Affine& toScreen,
                                const Paint& paint) {
    if (_rehearsing || paint.color.a <= 0) return;
    const Pixel color = _VertexColor(paint.color, paint.glow);
    const Rect& uv = region.uv;
    const DrawList::Vertex corners[] = {
        {toScreen.Apply(rect.min), color, uv.min},
        {toScreen.Apply(Vec2{rect.max.x, rect.min.y}), color, {uv.max.x, uv.min.y}},
        {toScreen.Apply(rect.max), color, uv.max},
        {toScreen.Apply(Vec2{rect.min.x, rect.max.y}), color, {uv.min.x, uv.max.y}},
    };
    DrawList::Batch& batch = _BatchFor(region.texture);
    if (_quads == 0) _quadsFrom = batch.vertexCount;
    ++_quads;
    Extend(_list.vertices, corners);
    batch.vertexCount += QUAD_CORNERS;
    batch.indexCount += QUAD_INDICES;
}

void Painter::FillRect(const Rect& rect, const Affine& toScreen, Color color) {
    DrawRegion(Solid(), rect, toScreen, {color});
}

void Painter::DrawStrip(const TextureRegion& region, std::span<const PaintVertex> vertices, float glow) {
    if (_rehearsing || vertices.size() < 3 || _clip.IsEmpty()) return;
    DrawList::Batch& batch = _BatchFor(region.texture);
    _WriteQuadIndices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& vertex = vertices[i];
        _list.vertices.push_back({vertex.position, _VertexColor(vertex.color, glow), region.uv.At(vertex.share)});
        const int index = batch.vertexCount++;
        if (i < 2) continue;
        _list.indices.insert(_list.indices.end(), {index - 2, index - 1, index});
        batch.indexCount += 3;
    }
}

TextureRegion Painter::Resolve(const Sprite& sprite, float pixelsPerUnit, bool grey) {
    const float scale = RasterScale(pixelsPerUnit);
    if (_found) return _Found(_textures.FindSprite(sprite, scale, grey, *_found));
    if (!_rehearsing) return _textures.GetSprite(sprite, scale, grey);
    _textures.Prepare(sprite, scale);
    return {};
}

TextureRegion Painter::Solid() { return _found ? _Found(_textures.FindSolid()) : _textures.GetSolid(); }

const GlyphRegion* Painter::Glyph(Typeface typeface, char32_t code, int pixelSize, int outline) {
    if (!_found) return _textures.GetGlyph(typeface, code, pixelSize, outline);
    const GlyphRegion* glyph = _textures.FindGlyph(typeface, code, pixelSize, outline);
    _missed |= !glyph;
    return glyph;
}

template <typename T>
T Painter::_Found(const std::optional<T>& found) {
    _missed |= !found;
    return found.value_or(T{});
}

// A part is never a rehearsal: a rehearsal asks for pictures, which only the frame's own thread may do.
Painter Painter::Part(DrawList& list, FoundPictures& found) const {
    Painter part(_textures, list, _size);
    part._clip = _clip;
    part._density = _density;
    part._found = &found;
    return part;
}

// Each part's first batch goes on with the batch before it where it can, as it would have had it been drawn here. The
// batches are laid out first, and then each part is copied into its place, on the pool's threads where there are any.
void Painter::Append(std::span<const DrawList* const> parts, WorkerPool* pool) {
    _WriteQuadIndices();
    struct Place {
        size_t firstVertex;
        size_t firstIndex;
        /// Added to the indices of a first batch that goes on with the one before it, which count from its start.
        int continued;
    };
    std::vector<Place> places;
    places.reserve(parts.size());
    auto& batches = _list.batches;
    size_t vertices = _list.vertices.size();
    size_t indices = _list.indices.size();
    for (const DrawList* part : parts) {
        Place& place = places.emplace_back(Place{vertices, indices, -1});
        auto batch = part->batches.begin();
        if (batch != part->batches.end() && !batches.empty() && batches.back().texture == batch->texture &&
            batches.back().clip == batch->clip) {
            place.continued = batches.back().vertexCount;
            batches.back().vertexCount += batch->vertexCount;
            batches.back().indexCount += batch->indexCount;
            ++batch;
        }
        for (; batch != part->batches.end(); ++batch) {
            DrawList::Batch& added = batches.emplace_back(*batch);
            added.firstVertex += static_cast<int>(vertices);
            added.firstIndex += static_cast<int>(indices);
        }
        vertices += part->vertices.size();
        indices += part->indices.size();
    }
    _list.vertices.resize(vertices);
    _list.indices.resize(indices);

    const auto copy = [&](size_t number, size_t) {
        const DrawList& part = *parts[number];
        const Place& place = places[number];
        std::ranges::copy(part.vertices, _list.vertices.begin() + static_cast<ptrdiff_t>(place.firstVertex));
        auto index = part.indices.begin();
        auto into = _list.indices.begin() + static_cast<ptrdiff_t>(place.firstIndex);
        if (place.continued >= 0) {
            for (const auto end = index + part.batches.front().indexCount; index != end; ++index, ++into) {
                *into = *index + place.continued;
            }
        }
        std::copy(index, part.indices.end(), into);
    };
    WorkerPool::ForEach(pool, parts.size(), copy);
}

float Painter::RasterScale(float pixelsPerUnit) const {
    const float needed = pixelsPerUnit / (_density * MOST_MAGNIFIED);
    // Kept from 0.1 to 10,000, the number is normal, and so is its octave's scale: multiplying by that is exact.
    int octave = 0;
    const float mantissa = Mantissa(needed > 0.1f ? std::min(needed, 1e4f) : 0.1f, octave);
    return (mantissa > 1 / HALF_OCTAVE ? _density : _density / HALF_OCTAVE) * PowerOfTwo(octave);
}

void Painter::Finish() { _WriteQuadIndices(); }

DrawList::Batch& Painter::_NewBatch(SDL_Texture* texture) {
    _WriteQuadIndices();
    return _list.batches.emplace_back(
        DrawList::Batch{texture, _clip, int(_list.vertices.size()), 0, int(_list.indices.size()), 0});
}

// Two triangles a quad, from its first corner, in the order in which its corners were added. They are gathered a
// number of quads at a time, as adding them to the list costs much the same for a few as for many.
void Painter::_WriteQuadIndices() {
    std::array<int, QUAD_INDICES * QUADS_AT_ONCE> gathered;
    for (int done = 0; done < _quads;) {
        const int count = std::min(QUADS_AT_ONCE, _quads - done);
        for (int quad = 0; quad < count; ++quad) {
            const int first = _quadsFrom + QUAD_CORNERS * (done + quad);
            int* index = &gathered[QUAD_INDICES * quad];
            index[0] = first;
            index[1] = first + 1;
            index[2] = first + 2;
            index[3] = first;
            index[4] = first + 2;
            index[5] = first + 3;
        }
        _list.indices.insert(_list.indices.end(), gathered.data(), gathered.data() + QUAD_INDICES * count);
        done += count;
    }
    _quads = 0;
}

Pixel Painter::_VertexColor(Color color, float glow) const {
    Channels channels{color.r, color.g, color.b, color.a};
    if (_textures.IsPremultiplied()) {
        const float alpha = Clamp01(color.a);
        channels *= alpha;
        channels[3] = alpha * (1 - glow);
    }
    return ToPixel(channels);
}

}  // namespace tarnholt
