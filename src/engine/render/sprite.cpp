/*
 * Keeps the sprites of the game under their names and creates each one when it is first looked up.
 * The constructor only lists the SVG files and notes how to read them; Find then tries the loaded
 * sprites, the SVG sources, PNG paths and short names, in that order. What it creates goes through
 * _Add, which owns the sprite and records it as loaded. Pixels are made later, by Rasterise. The
 * Assets instance must exist before the library.
 */
#include "engine/render/sprite.h"

#include <locale>
#include <sstream>

#include "engine/base/content_error.h"
#include "engine/platform/assets.h"
#include "engine/render/bitmap.h"

namespace tarnholt {
namespace {

Rect ReadViewBox(const std::string& name, const std::string& svg) {
    constexpr std::string_view KEY = "viewBox=";
    const size_t start = svg.find(KEY);
    if (start != std::string::npos && svg.find("</svg>", start) != std::string::npos) {
        // Skips the key and its opening quote. The closing tag found above lies beyond them, so
        // substr cannot start past the end. The four numbers must be parted by white space.
        std::istringstream numbers(svg.substr(start + KEY.size() + 1, 80));
        // Keeps the point as the decimal sign, whatever the program's global locale is.
        numbers.imbue(std::locale::classic());
        Vec2 corner{}, size{};
        if (numbers >> corner.x >> corner.y >> size.x >> size.y && size.x > 0 && size.y > 0) {
            return Rect::FromSize(corner, size);
        }
    }
    throw ContentError("the sprite \"" + name + "\" is not a whole SVG document with a viewBox");
}

Bitmap ReadPng(const std::string& path) {
    auto bitmap = Bitmap::Decode(Assets::instance->ReadText(path));
    if (!bitmap) throw ContentError(path + " is not a picture");
    return std::move(*bitmap);
}

}  // namespace

Bitmap Sprite::Rasterise(int width) const {
    if (!IsVector()) return _loadBitmap();
    auto bitmap = Bitmap::FromSvg(_svg, width);
    if (!bitmap) throw ContentError("the sprite \"" + _name + "\" cannot be drawn");
    return std::move(*bitmap);
}

SpriteLibrary::SpriteLibrary() {
    instance = this;
    for (const std::string& name : Assets::instance->List("art", ".svg")) {
        DefineSvg(name, [name] { return Assets::instance->ReadText("art/" + name + ".svg"); });
        // For a file without a folder rfind gives npos, and adding 1 wraps to 0, so the whole name
        // is taken.
        const auto [entry, isFirst] = _shortNames.emplace(name.substr(name.rfind('/') + 1), name);
        // With both "ui/card" and "items/card" the entry "card" is emptied: Find then returns null
        // for it, and Get can report that several share the name.
        if (!isFirst) entry->second.clear();
    }
}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Find(std::string_view name) {
    // A loaded sprite wins over its source, so a DefineSvg for a name that was already found does
    // not change what is returned.
    if (const auto loaded = _loaded.find(name); loaded != _loaded.end()) return loaded->second;
    if (const auto source = _sources.find(name); source != _sources.end())
        return &_AddSvg(source->first, source->second());
    if (name.ends_with(".png")) return _FindPng(std::string(name));
    const auto full = _shortNames.find(name);
    return full != _shortNames.end() && full->second != name ? Find(full->second) : nullptr;
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    if (const Sprite* sprite = Find(name)) return *sprite;
    const char* problem = _shortNames.contains(name) ? "several sprites are named \"" : "there is no sprite named \"";
    throw ContentError(problem + std::string(name) + "\"");
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : _sources) names.push_back(name);
    return names;
}

void SpriteLibrary::DefineSvg(std::string name, std::function<std::string()> compose) {
    _sources[std::move(name)] = std::move(compose);
}

const Sprite& SpriteLibrary::DefineBitmap(std::string name, Bitmap bitmap) {
    Sprite& sprite = _Add(std::move(name));
    sprite._bounds = {{}, bitmap.Size()};
    // Returns a copy each time, so the sprite can be rasterised again.
    sprite._loadBitmap = [bitmap = std::move(bitmap)] { return bitmap; };
    return sprite;
}

Sprite& SpriteLibrary::_Add(std::string name) {
    Sprite& sprite = *_sprites.emplace_back(std::make_unique<Sprite>());
    sprite._index = _sprites.size() - 1;
    sprite._name = name;
    // An older sprite of that name loses its entry here but stays in _sprites, which keeps
    // pointers to it valid.
    _loaded[std::move(name)] = &sprite;
    return sprite;
}

const Sprite& SpriteLibrary::_AddSvg(std::string name, std::string svg) {
    // Read before the sprite is added, so that a malformed document throws without leaving a
    // half-filled sprite behind.
    const Rect bounds = ReadViewBox(name, svg);
    Sprite& sprite = _Add(std::move(name));
    sprite._bounds = bounds;
    sprite._svg = std::move(svg);
    return sprite;
}

// Only the size is read here, from the header: the pixels are needed once, by the texture cache, and only if drawn.
const Sprite* SpriteLibrary::_FindPng(const std::string& path) {
    if (!Assets::instance->Exists(path)) return nullptr;
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    const std::string bytes = Assets::instance->ReadText(path);
    if (!bytes.starts_with("\x89PNG") || bytes.size() < HEIGHT_AT + 4) throw ContentError(path + " is not a picture");
    // The header stores each size as four bytes, highest first, and the lower two are used: 0, 0,
    // 5, 0 gives 5 * 256 + 0 = 1280. The casts keep bytes above 127 from turning negative.
    const auto number = [&](size_t at) { return uint8_t(bytes[at + 2]) << 8 | uint8_t(bytes[at + 3]); };

    Sprite& sprite = _Add(path);
    sprite._bounds = {{}, Vec2(number(WIDTH_AT), number(HEIGHT_AT))};
    sprite._loadBitmap = [path] { return ReadPng(path); };
    return &sprite;
}

}  // namespace tarnholt
