/*
 * Packs the grids of a sprite group into one texture and writes it out with its JSON description.
 * PackTextures has to run before Write, which otherwise saves the one-pixel starting texture and
 * no rectangles. The rectangles carry no names: they are matched to the sets that have a grid by
 * order alone.
 */
#include "battle/figures/sheets/atlas.h"

#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/base/content_error.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap_packer.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

// An empty name or "." would put the files straight into the output folder, and ".." or a
// separator would lead to some other one.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

void WriteOrFail(const std::filesystem::path& path, std::string_view bytes) {
    if (!WriteFile(path, bytes)) throw ContentError(path.string() + ": cannot be written");
}

}  // namespace

void Atlas::PackTextures() {
    std::vector<const Bitmap*> grids;
    for (const SpriteSet& set : spriteGroup.spriteSets) {
        if (set.packedTexture) grids.push_back(&*set.packedTexture);
    }

    PackedBitmaps packed = PackBitmaps(grids, PADDING, MAX_SIDE);
    if (packed.scale <= maxCompressionAllowed) Log::Info("filled");
    texture = std::move(packed.picture);

    const Vec2 size = texture.Size();
    packedRects.clear();
    for (const Rect& place : packed.places) {
        // Places count from the top, the stored shares from the bottom. In a texture of 1000 by
        // 500, a place from (100, 50) to (300, 150) becomes x 0.1, y (500 - 150) / 500 = 0.7, size
        // 0.2 by 0.2.
        packedRects.push_back(Rect::FromSize(Vec2{place.min.x, size.y - place.max.y} / size, place.Size() / size));
    }
}

void Atlas::Write(const std::filesystem::path& outputFolder) const {
    if (!IsPlainName(name)) throw ContentError("the atlas name \"" + name + "\" is not a plain folder name");
    WriteOrFail(outputFolder / name / SpriteSheet::TEXTURE_FILE, texture.EncodePng());
    WriteOrFail(outputFolder / name / SpriteSheet::DATA_FILE, GetJSONData().Dump());
}

Json Atlas::GetJSONData() const {
    Json numbers = Json::Array();
    for (const Rect& rect : packedRects) {
        for (const float number : {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}) numbers.Add(number);
    }
    return Json::Object({{"name", name}, {"spriteGroup", spriteGroup.GetJsonData()}, {"packedRects", numbers}});
}

}  // namespace tarnholt
