#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/raster_worker.h"
#include "engine/render/text_layout.h"

struct SDL_Renderer;

namespace tarnholt {

/// Pictures looked up in the frame being drawn, by what they were asked for by: a battle asks for a few hundred
/// pictures tens of thousands of times a frame.
class FoundPictures {
public:
    const TextureRegion* Find(const Sprite& sprite, float pixelsPerUnit, bool grey) const;
    void Keep(const Sprite& sprite, float pixelsPerUnit, bool grey, const TextureRegion& region);
    /// Regions can change between frames.
    void Forget();

private:
    struct Found {
        const Sprite* sprite = nullptr;
        float pixelsPerUnit = 0;
        bool grey = false;
        uint32_t generation = 0;
        TextureRegion region;
    };
    static constexpr size_t SLOTS = 512;

    static size_t _Slot(const Sprite& sprite, float pixelsPerUnit, bool grey);

    std::array<Found, SLOTS> _found{};
    /// What was kept before the last time that all was forgotten is of an older generation.
    uint32_t _generation = 1;
};

/// Keeps sprites and glyphs in video memory, rasterising each the first time that it is drawn at a size. They share
/// atlas pages, so that a battle is a few batches; a page is as wide as the device allows and half as high. A big
/// picture has a texture of its own, which goes when it has not been drawn for a while.
///
/// Vector art is rasterised on the worker's threads, all that a frame needs at once, and put in place when the frame
/// is finished. A frame waits for it only while it is within its budget: a picture still missing then is drawn from
/// its raster at another size, where there is one, or left out of that frame, and shown in a later one.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();

    /// Between frames only: it invalidates regions. A patient frame waits for every picture that it draws, as a
    /// picture that is read back must; another waits until its budget from `start` is spent.
    void BeginFrame(bool patient, RasterWorker::Clock::time_point start);
    /// Puts in place the pictures that the frame has asked for, before it is handed to the device.
    void FinishFrame();

    TextureRegion GetSprite(const Sprite& sprite, float pixelsPerUnit, bool grey);
    /// Starts rasterising vector art on another thread, so that a picture costs its frame no more than its upload when
    /// it comes into view. Asking again keeps it for another while; one never drawn is dropped.
    void Prepare(const Sprite& sprite, float pixelsPerUnit);
    /// Nothing once the frame's time is up and the glyph is not at hand yet: a later frame rasterises it.
    const GlyphRegion* GetGlyph(Typeface typeface, char32_t code, int pixelSize, int outline);
    TextureRegion GetSolid();

    /// While a frame is drawn on several threads, each of them finds with these what is at hand without rasterising
    /// or uploading anything, and nothing otherwise. They may be called on several threads at once, but not beside
    /// any other call: nothing here changes while the parts are drawn.
    std::optional<TextureRegion> FindSprite(const Sprite& sprite, float pixelsPerUnit, bool grey, FoundPictures& found);
    const GlyphRegion* FindGlyph(Typeface typeface, char32_t code, int pixelSize, int outline) const;
    std::optional<TextureRegion> FindSolid() const;

    /// Colours are multiplied by their alpha wherever the device can blend them so.
    bool IsPremultiplied() const { return _premultiplied; }
    size_t Bytes() const;

    /// Between frames only: it invalidates regions.
    void Clear();

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    using Order = std::shared_ptr<RasterWorker::Order>;
    struct Page;
    struct Raster {
        float scale;
        bool grey;
        TextureRegion region;
        std::shared_ptr<SDL_Texture> ownTexture;
        int64_t lastUsed;
        /// While it is being rasterised; the pixels go to `corner` of the region's texture.
        Order order;
        PixelSize corner{};
        bool blanked = false;
    };
    struct Pending {
        size_t sprite;
        float scale;
        bool grey;
        std::string name;
    };
    struct Prepared {
        const Sprite* sprite;
        float scale;
        bool grey;
        Order order;
        int64_t lastWanted;
    };
    struct Place {
        PixelSize corner;
        TextureRegion region;
    };
    void _Trim();
    float _FittedScale(const Sprite& sprite, float pixelsPerUnit) const;
    PixelSize _RasterSize(const Sprite& sprite, float scale) const;
    bool _IsShared(const Sprite& sprite, PixelSize size) const;
    Raster* _Find(const Sprite& sprite, float scale, bool grey);
    /// The same, for a sprite that this cache may never have seen, without growing anything.
    Raster* _FindKnown(const Sprite& sprite, float scale, bool grey);
    const Raster* _FindAnotherSize(const Sprite& sprite, float scale, bool grey) const;
    std::vector<Prepared>::iterator _FindPrepared(const Sprite& sprite, float scale, bool grey);
    Order _Order(const Sprite& sprite, float scale, bool grey, bool urgent);
    TextureRegion _Ask(const Sprite& sprite, float scale, bool grey);
    Raster _Reserve(const Sprite& sprite, float scale, bool grey);
    void _Complete(size_t sprite, Raster& raster, const std::string& name);
    void _Blank(Raster& raster);
    Raster _RasteriseBitmap(const Sprite& sprite, float scale, bool grey);
    Place _Place(PixelSize size);
    TextureRegion _AddToAtlas(const Bitmap& bitmap);
    Texture _CreateTexture(PixelSize size);
    void _Upload(SDL_Texture* texture, PixelSize corner, const Bitmap& bitmap) const;

    SDL_Renderer* _renderer;
    std::unique_ptr<RasterWorker> _worker;
    int _pageSide;
    int _pageRows;
    bool _premultiplied = true;
    bool _patient = true;
    int64_t _frame = 0;
    RasterWorker::Clock::time_point _frameStart;
    /// Spent in this frame on rasterising letters.
    RasterWorker::Clock::duration _glyphTime{};
    std::vector<std::unique_ptr<Page>> _pages;
    /// By the sprite's index.
    std::vector<std::vector<Raster>> _rasters;
    std::vector<Pending> _pending;
    std::vector<Prepared> _prepared;
    std::unordered_map<uint64_t, GlyphRegion> _glyphs;
    TextureRegion _solid;
    FoundPictures _found;
};

}  // namespace tarnholt
