/*
 * Finds a compact arrangement for a set of bitmaps and pastes them into one picture. PackBitmaps
 * fixes a scale, SmallestLayout tries widths from the largest down at full height, and LayOut runs
 * stb_rect_pack for each. If no width works, everything shrinks by another 5% and the search
 * starts again.
 */
#include "engine/render/bitmap_packer.h"

#include <stb_rect_pack.h>

#include <glm/common.hpp>
#include <optional>

namespace tarnholt {
namespace {

constexpr int WIDTH_STEP = 32;
constexpr float SHRINK_STEP = 0.95f;

struct Layout {
    std::vector<PixelSize> corners;
    PixelSize size{1, 1};

    int Area() const { return size.x * size.y; }
};

std::optional<Layout> LayOut(const std::vector<PixelSize>& sizes, int padding, PixelSize room) {
    std::vector<stbrp_rect> rects;
    rects.reserve(sizes.size());
    // Each box carries its padding on the right and bottom, and the room grows by the same amount,
    // so the last padding may hang over the edge. With padding 2 and room 100, two bitmaps 49 wide
    // fill 51 + 51 = 102 and end at 100.
    for (const PixelSize size : sizes) rects.push_back({0, size.x + padding, size.y + padding});
    std::vector<stbrp_node> nodes(room.x + padding);
    stbrp_context context;
    stbrp_init_target(&context, room.x + padding, room.y + padding, nodes.data(), static_cast<int>(nodes.size()));
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    Layout layout;
    for (size_t i = 0; i < rects.size(); ++i) {
        layout.corners.emplace_back(rects[i].x, rects[i].y);
        layout.size = glm::max(layout.size, layout.corners[i] + sizes[i]);
    }
    return layout;
}

std::optional<Layout> SmallestLayout(const std::vector<PixelSize>& sizes, int padding, int maxSide) {
    std::optional<Layout> best;
    for (int width = maxSide; width > 0; width -= WIDTH_STEP) {
        auto layout = LayOut(sizes, padding, {width, maxSide});
        // On equal areas the earlier, wider layout stays.
        if (layout && (!best || layout->Area() < best->Area())) best = std::move(layout);
    }
    return best;
}

}  // namespace

Rect OpaqueBounds(const Bitmap& bitmap) {
    PixelSize first = bitmap.Size();
    PixelSize end{};
    const Pixel* pixel = bitmap.Pixels().data();
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x, ++pixel) {
            if (pixel->a == 0) continue;
            first = glm::min(first, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }
    // An end still at zero means no pixel had any alpha, and `first` still holds the full size.
    return end.x > 0 ? Rect{first, end} : Rect{};
}

PackedBitmaps PackBitmaps(const std::vector<const Bitmap*>& bitmaps, int padding, int maxSide) {
    for (float scale = 1;; scale *= SHRINK_STEP) {
        std::vector<PixelSize> sizes;
        sizes.reserve(bitmaps.size());
        // Rounding down could bring a thin bitmap to zero, so each side keeps one pixel.
        for (const Bitmap* bitmap : bitmaps) sizes.push_back(glm::max(PixelSize(Vec2(bitmap->Size()) * scale), 1));
        const auto layout = SmallestLayout(sizes, padding, maxSide);
        if (!layout) continue;

        PackedBitmaps packed{Bitmap(layout->size), {}, scale};
        for (size_t i = 0; i < bitmaps.size(); ++i) {
            packed.picture.Paste(scale < 1 ? bitmaps[i]->Resized(sizes[i]) : *bitmaps[i], layout->corners[i]);
            packed.places.push_back(Rect::FromSize(layout->corners[i], sizes[i]));
        }
        return packed;
    }
}

}  // namespace tarnholt
