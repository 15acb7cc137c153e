#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/raster_worker.h"
#include "engine/render/text_layout.h"

struct SDL_Renderer;

namespace tarnholt {

/// Keeps sprites and glyphs in video memory, rasterising each the first time that it is drawn at a size. They share
/// atlas pages, so that a battle is a few batches; a page is as wide as the device allows and grows in height as it
/// fills. A big picture has a texture of its own, which goes when it has not been drawn for a while.
class TextureCache {
public:
    struct Glyph {
        TextureRegion region;
        /// In pixels from the pen, y down; empty for a blank.
        Rect box;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();

    TextureRegion GetSprite(const Sprite& sprite, float pixelsPerUnit, bool grey);
    /// Starts rasterising vector art on another thread, so that a picture costs its frame no more than its upload when
    /// it comes into view. Asking again keeps it for another while; one never drawn is dropped.
    void Prepare(const Sprite& sprite, float pixelsPerUnit);
    const Glyph& GetGlyph(Typeface typeface, char32_t code, int pixelSize, int outline);
    TextureRegion GetSolid();

    /// Colours are multiplied by their alpha wherever the device can blend them so.
    bool IsPremultiplied() const { return _premultiplied; }
    size_t Bytes() const;

    /// Between frames only: these invalidate regions.
    void Trim();
    void Clear();

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Page;
    struct Raster {
        float scale;
        bool grey;
        TextureRegion region;
        std::shared_ptr<SDL_Texture> ownTexture;
        int64_t lastUsed;
    };

    struct Prepared {
        const Sprite* sprite;
        float scale;
        std::shared_ptr<RasterWorker::Order> order;
        int64_t lastWanted;
    };

    float _FittedScale(const Sprite& sprite, float pixelsPerUnit) const;
    Raster* _Find(const Sprite& sprite, float scale, bool grey);
    std::vector<Prepared>::iterator _FindPrepared(const Sprite& sprite, float scale);
    Bitmap _TakeBitmap(const Sprite& sprite, float scale);
    Raster _Rasterise(const Sprite& sprite, float scale, bool grey);
    TextureRegion _AddToAtlas(const Bitmap& bitmap);
    void _Grow(Page& page);
    Texture _CreatePageTexture(PixelSize size);
    Texture _CreateTexture(PixelSize size, bool target = false);
    void _Upload(SDL_Texture* texture, PixelSize corner, Bitmap bitmap) const;

    SDL_Renderer* _renderer;
    std::unique_ptr<RasterWorker> _worker;
    int _pageSide;
    int _firstRows;
    bool _premultiplied = true;
    bool _canGrow = false;
    int64_t _frame = 0;
    std::vector<std::unique_ptr<Page>> _pages;
    /// Textures that pages have outgrown, kept until the frame that drew from them has been shown.
    std::vector<Texture> _retired;
    /// By the sprite's index.
    std::vector<std::vector<Raster>> _rasters;
    std::vector<Prepared> _prepared;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    TextureRegion _solid;
};

}  // namespace tarnholt
