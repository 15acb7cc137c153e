#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/left_unset.h"
#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"

struct SDL_Texture;

namespace tarnholt {

class FoundPictures;
class Sprite;
class TextureCache;
class WorkerPool;

/// Where a picture lies in video memory. It holds for the frame being drawn.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    Rect uv;

    /// A part of it, in shares of its size from the top left.
    TextureRegion Part(const Rect& shares) const { return {texture, {uv.At(shares.min), uv.At(shares.max)}}; }
};

/// A letter in video memory.
struct GlyphRegion {
    TextureRegion region;
    /// In pixels from the pen, y down; empty for a blank.
    Rect box;
};

/// How a picture is coloured.
struct Paint {
    Color color;
    /// From 0, which covers what is behind, to 1, which only adds light to it. Both kinds share a batch.
    float glow = 0;
    bool grey = false;
};

/// A corner of a triangle: a pixel of the screen, and a point of the region in shares of its size.
struct PaintVertex {
    Vec2 position{};
    Vec2 share{};
    Color color;
};

/// A frame's triangles, in as few batches as their textures and clips allow.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };
    /// Its indices count from its own first vertex.
    struct Batch {
        SDL_Texture* texture;
        Rect clip;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    Color background = BLACK;
    std::vector<Vertex, LeftUnset<Vertex>> vertices;
    std::vector<int, LeftUnset<int>> indices;
    std::vector<Batch> batches;
};

/// What renderers draw with. It works in pixels from the top left of the screen, drops what lies outside the clip, and
/// fills a DrawList.
class Painter {
public:
    Painter(TextureCache& textures, DrawList& list, PixelSize size);

    /// `toScreen` takes the sprite's own units (y down, pivot at 0,0) to pixels.
    void DrawSprite(const Sprite& sprite, const Affine& toScreen, const Paint& paint = {});
    /// The region's top left lands on `rect.min`.
    void DrawRegion(const TextureRegion& region, const Rect& rect, const Affine& toScreen, const Paint& paint = {});
    /// The same, for a caller that has just found `toScreen.Apply(rect)` visible.
    void DrawVisibleRegion(const TextureRegion& region, const Rect& rect, const Affine& toScreen, const Paint& paint);
    void FillRect(const Rect& rect, const Affine& toScreen, Color color);
    /// Every three vertices in a row make a triangle.
    void DrawStrip(const TextureRegion& region, std::span<const PaintVertex> vertices, float glow = 0);

    /// The sprite, rasterised for about that many pixels to each of its units.
    TextureRegion Resolve(const Sprite& sprite, float pixelsPerUnit, bool grey = false);
    /// A plain white region, for shapes without a picture.
    TextureRegion Solid();
    /// A letter rasterised at that size, with an outline that many pixels wide, or 0 for the letter itself; nothing
    /// while it is not at hand in this frame.
    const GlyphRegion* Glyph(Typeface typeface, char32_t code, int pixelSize, int outline);

    /// A painter for a part of the frame, drawn on another thread into a list of its own, with this one's clip,
    /// density and size. It uses only pictures already at hand, looked for in `found` first: when one is not, the part
    /// has `Missed` it, and must be drawn again by this painter, on its own thread.
    Painter Part(DrawList& list, FoundPictures& found) const;
    bool Missed() const { return _missed; }
    /// Adds the lists of finished parts, as though what they hold had been drawn by this painter, in their order.
    void Append(std::span<const DrawList* const> parts, WorkerPool* pool = nullptr);

    bool IsVisible(const Rect& pixels) const { return pixels.Overlaps(_clip); }
    PixelSize Size() const { return _size; }
    const Rect& Clip() const { return _clip; }
    void SetClip(const Rect& pixels) { _clip = pixels; }
    void SetBackground(Color color) { _list.background = color; }
    /// Completes the list: a run of quads in one batch is given its indices when it ends.
    void Finish();

    /// Pixels to a unit of art drawn at its natural size. Art is rasterised at exactly this scale and at half octaves
    /// from it, so what is at rest is sharp and what is being scaled needs only a few pictures.
    float Density() const { return _density; }
    void SetDensity(float density) { _density = density; }
    float RasterScale(float pixelsPerUnit) const;
    TextureCache& Textures() { return _textures; }

    /// A rehearsal shows nothing: the art that would be drawn is only prepared, on another thread, so that it is ready
    /// when it is drawn for real.
    bool IsRehearsing() const { return _rehearsing; }
    void SetRehearsing(bool rehearsing) { _rehearsing = rehearsing; }

private:
    DrawList::Batch& _BatchFor(SDL_Texture* texture);
    DrawList::Batch& _NewBatch(SDL_Texture* texture);
    void _WriteQuadIndices();
    Pixel _VertexColor(Color color, float glow) const;
    /// What a part found, or nothing once it has missed something.
    template <typename T>
    T _Found(const std::optional<T>& found);

    TextureCache& _textures;
    DrawList& _list;
    PixelSize _size;
    Rect _clip;
    float _density = 1;
    bool _rehearsing = false;
    /// The quads drawn since the last indices were written, all in the last batch, from its vertex `_quadsFrom` on.
    int _quadsFrom = 0;
    int _quads = 0;
    /// A part's own pictures, and whether it has missed one.
    FoundPictures* _found = nullptr;
    bool _missed = false;
};

}  // namespace tarnholt
