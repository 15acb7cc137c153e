#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/content_error.h"
#include "engine/platform/assets.h"
#include "engine/render/surface.h"

namespace tarnholt {
namespace {

constexpr const char* FILES[] = {"fonts/RobotoCondensed-Bold.ttf", "fonts/RobotoSlab-Bold.otf",
                                 "fonts/RobotoCondensed-Regular.ttf", "fonts/RobotoSlab-Regular.otf"};
/// Large enough that whole pixels measure a glyph finely.
constexpr int MEASURING_SIZE = 512;

using Font = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

/// From the file's bytes in memory: read from the file, a font costs a seek and a read for every glyph that it measures
/// or draws for the first time.
Font OpenFont(const std::string& bytes, const char* file) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Font font{stream ? TTF_OpenFontRW(stream, 1, MEASURING_SIZE) : nullptr, TTF_CloseFont};
    if (!font) throw ContentError(std::string("cannot open the font ") + file);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

/// The glyph cut to its ink and a clear pixel all round; the offset is that of the cut.
GlyphPicture RenderTrimmed(TTF_Font* font, char32_t code, int outline) {
    TTF_SetFontOutline(font, outline);
    const auto whole = TakeSurface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!whole) return {};

    PixelSize first = whole->Size(), last{-1, -1};
    for (int y = 0; y < whole->Height(); ++y) {
        for (int x = 0; x < whole->Width(); ++x) {
            if (whole->At(x, y).a == 0) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), std::max(last.y, y)};
        }
    }
    if (last.x < 0) return {};
    return {whole->Cropped(first - 1, last - first + 3), first - 1};
}

}  // namespace

struct Fonts::Face {
    /// The file, which the fonts read from as long as they are open.
    std::string bytes;
    Font measuring;
    Font drawing;
    std::unordered_map<char32_t, float> advances;
    /// By the pair of letters, the left one in the high half.
    std::unordered_map<uint64_t, float> kernings;
};

Fonts::Fonts() {
    instance = this;
    TTF_Init();
}

Fonts::~Fonts() {
    _faces = {};
    TTF_Quit();
}

float Fonts::Advance(Typeface typeface, char32_t code) {
    Face& face = _Open(typeface);
    const auto [entry, isNew] = face.advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

// Looked up for every pair of letters that a text lays out, such as each number that rises over a battle.
float Fonts::Kerning(Typeface typeface, char32_t left, char32_t right) {
    Face& face = _Open(typeface);
    const auto [entry, isNew] = face.kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second =
            static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face.measuring.get(), left, right)) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphPicture Fonts::Rasterise(Typeface typeface, char32_t code, int pixelSize, int outline) {
    TTF_Font* font = _Open(typeface).drawing.get();
    TTF_SetFontSize(font, pixelSize);
    GlyphPicture plain = RenderTrimmed(font, code, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    plain.offset -= Vec2(std::max(0, -left), std::max(TTF_FontAscent(font), top));
    if (outline == 0 || plain.bitmap.Pixels().empty()) return plain;

    GlyphPicture outlined = RenderTrimmed(font, code, outline);
    outlined.offset = plain.offset - Vec2((outlined.bitmap.Size() - plain.bitmap.Size()) / 2);
    return outlined;
}

Fonts::Face& Fonts::_Open(Typeface typeface) {
    const auto index = static_cast<size_t>(typeface);
    if (!_faces[index]) {
        auto face = std::make_unique<Face>(
            Face{Assets::instance->ReadText(FILES[index]), {nullptr, TTF_CloseFont}, {nullptr, TTF_CloseFont}, {}});
        face->measuring = OpenFont(face->bytes, FILES[index]);
        face->drawing = OpenFont(face->bytes, FILES[index]);
        _faces[index] = std::move(face);
    }
    return *_faces[index];
}

}  // namespace tarnholt
