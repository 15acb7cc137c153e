#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace tarnholt {

class Bitmap;

/// A picture to draw: vector art, rasterised when and as large as it is needed, or a bitmap. Sprites belong to the
/// SpriteLibrary and live as long as the engine, so a plain pointer holds one.
class Sprite {
public:
    const std::string& Name() const { return _name; }
    /// Its extent in its own units, y down, around its pivot at 0,0: the viewBox, or a bitmap's pixels.
    const Rect& Bounds() const { return _bounds; }
    bool IsVector() const { return !_svg.empty(); }
    const std::string& Svg() const { return _svg; }
    /// A bitmap keeps its own size, whatever the width.
    Bitmap Rasterise(int width) const;

private:
    friend class SpriteLibrary;
    friend class TextureCache;

    std::string _name;
    Rect _bounds;
    std::string _svg;
    std::function<Bitmap()> _loadBitmap;
    size_t _index = 0;
};

/// Finds sprites by name, reading each on first use. The file art/ui/card.svg is "ui/card" and, while no other file has
/// that name, "card". A name that ends in ".png" is a path from the top of the assets.
class SpriteLibrary : public Tracked {
public:
    static inline Handle<SpriteLibrary> instance;

    SpriteLibrary();
    ~SpriteLibrary() override;

    /// Null when there is none. A malformed file is a ContentError.
    const Sprite* Find(std::string_view name);
    /// A missing sprite is a ContentError too.
    const Sprite& Get(std::string_view name);
    /// The full name of every file and of every definition.
    std::vector<std::string> Names() const;

    /// Adds a sprite whose SVG document is composed on first use.
    void DefineSvg(std::string name, std::function<std::string()> compose);
    /// Adds a picture made or fetched at run time. Sprites found under that name before stay valid.
    const Sprite& DefineBitmap(std::string name, Bitmap bitmap);

private:
    Sprite& _Add(std::string name);
    const Sprite& _AddSvg(std::string name, std::string svg);
    const Sprite* _FindPng(const std::string& path);

    std::vector<std::unique_ptr<Sprite>> _sprites;
    std::map<std::string, const Sprite*, std::less<>> _loaded;
    std::map<std::string, std::function<std::string()>, std::less<>> _sources;
    /// A file's own name to its full name; empty where several files share it.
    std::map<std::string, std::string, std::less<>> _shortNames;
};

}  // namespace tarnholt
