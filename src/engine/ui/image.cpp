/*
 * Draws a sprite or a plain colour into its object's rectangle. Draw flips the rectangle to y
 * down, lets the mode settle which part of the art goes where, and picks a texture region for the
 * resulting size. A Stencil then paints that region whole, in nine slices or as a sector.
 * Throughout, `shares` are fractions of the region that match the corners of a rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

/// Draws pieces of one region, each cut to a window. Its rectangles are y down.
struct Stencil {
    Painter& painter;
    TextureRegion region;
    Affine toScreen;
    Paint paint;
    Rect window;

    void Draw(const Rect& rect, const Rect& shares) const {
        const Rect visible = rect.Intersection(window);
        if (visible.IsEmpty()) return;
        // The art is cut along with the rectangle, not squeezed: if the window leaves the left
        // quarter, the left quarter of the shares is drawn.
        painter.DrawRegion(region.Part(Affine::Between(rect, shares).Apply(visible)), visible, toScreen, paint);
    }

    void DrawSlices(const Rect& rect, Vec2 corner, Vec2 cornerShare) const {
        // With a width of 100, corners of 10 and a share of 0.25, the columns run 0, 10, 90, 100
        // and take 0, 0.25, 0.75, 1 of the art.
        const Vec2 edges[] = {rect.min, rect.min + corner, rect.max - corner, rect.max};
        const Vec2 shares[] = {{0, 0}, cornerShare, 1.f - cornerShare, {1, 1}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Draw({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                     {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
            }
        }
    }

    /// A fan of up to eight triangles, each to a corner or to the middle of a side.
    void DrawSector(const Rect& rect, const Rect& shares, float amount) const {
        const auto vertex = [&](Vec2 at) {
            return PaintVertex{toScreen.Apply(rect.At(at)), shares.At(at), paint.color};
        };
        const auto rim = [&](float turns) {
            const Vec2 way = DirectionOf(turns * 360 - 90);
            // Dividing by the larger component pushes the direction out to the edge of the unit
            // square: (0.6, 0.8) lands on (0.875, 1).
            return vertex(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
        };
        // An amount of 0.3 gives three triangles, the last one ending at 0.3 instead of 0.375.
        for (int eighth = 0; eighth < amount * 8; ++eighth) {
            const PaintVertex triangle[] = {vertex({0.5f, 0.5f}), rim(eighth / 8.f),
                                            rim(std::min(amount, (eighth + 1) / 8.f))};
            painter.DrawStrip(region, triangle, paint.glow);
        }
    }
};

Rect Flipped(const Rect& rect, float axis = 0) {
    // The two y values swap places, so that min stays below max: 2 to 5 becomes -5 to -2.
    return {{rect.min.x, 2 * axis - rect.max.y}, {rect.max.x, 2 * axis - rect.min.y}};
}

/// Moves an upright rectangle's edges onto whole pixels, so that frames have clean lines.
Rect Snapped(const Rect& rect, const Affine& toScreen) {
    // Rotated or mirrored rectangles are left as they are.
    if (toScreen.x.y != 0 || toScreen.x.x <= 0 || toScreen.y.y <= 0) return rect;
    const Affine back = toScreen.Inverse();
    const auto snap = [&](Vec2 point) {
        const Vec2 pixel = toScreen.Apply(point);
        return back.Apply(Vec2{std::round(pixel.x), std::round(pixel.y)});
    };
    return {snap(rect.min), snap(rect.max)};
}

}  // namespace

Image::Image(std::string_view spriteName, Mode imageMode) : mode(imageMode) { SetSprite(spriteName); }

Image::Image(Color solid) : mode(Mode::SOLID) { color = solid; }

void Image::SetSprite(std::string_view spriteName) { sprite = &SpriteLibrary::instance->Get(spriteName); }

void Image::Draw(Painter& painter, const DrawState& state) {
    const Affine toScreen = state.toScreen * Affine::Scaling({1, -1});
    Rect rect = Flipped(Object().LocalRect());
    // Only SOLID gets past here without a sprite, so the other modes can dereference it below.
    if ((!sprite && mode != Mode::SOLID) || rect.IsEmpty() || !painter.IsVisible(toScreen.Apply(rect))) return;

    Rect shares = Flipped(uvRect, 0.5f);
    const Vec2 art = sprite ? sprite->Bounds().Size() * shares.Size() : rect.Size();
    // Art of 100 x 100 in a rectangle of 200 x 150 stretches by 2 and 1.5. FIT then draws it at
    // 150 x 150, and COVER at 200 x 200 with a quarter of its height left out.
    const Vec2 stretch = rect.Size() / art;
    const float least = std::min(stretch.x, stretch.y);
    const float most = std::max(stretch.x, stretch.y);
    float artScale = borderScale;
    if (mode == Mode::FIT) {
        artScale = least;
        rect = Rect::Around(rect.Center(), art * least);
    } else if (mode == Mode::COVER) {
        artScale = most;
        const Vec2 shown = stretch / most;
        // The focus divides up the hidden part. Its y is turned round because shares run downward.
        shares = Rect::FromSize(shares.At((1.f - shown) * Vec2{focus.x, 1 - focus.y}), shares.Size() * shown);
    } else if (mode == Mode::STRETCH) {
        // This sets only the resolution asked for, and the cap keeps a long thin stretch from
        // demanding a huge one: 10 by 1 asks for 2.
        artScale = std::min(most, 2 * least);
    } else {
        rect = Snapped(rect, toScreen);
    }

    const Vec2 scale = toScreen.Scale();
    const float pixelsPerUnit = artScale * std::max(scale.x, scale.y);
    const TextureRegion region = mode == Mode::SOLID ? painter.Solid() : painter.Resolve(*sprite, pixelsPerUnit, grey);
    const float amount = Clamp01(fillAmount);
    const Stencil stencil{
        painter, region, toScreen, {color.Faded(state.alpha), glow}, {rect.min, rect.At({amount, 1})}};
    if (mode == Mode::SLICED) {
        // At most half of each side, so opposite corners meet but never overlap when the rectangle
        // is small.
        const float corner = std::min({border * borderScale, rect.Size().x / 2, rect.Size().y / 2});
        stencil.DrawSlices(rect, Vec2(corner), border / sprite->Bounds().Size());
    } else if (fill == Fill::RADIAL) {
        stencil.DrawSector(rect, shares, amount);
    } else {
        stencil.Draw(rect, shares);
    }
}

}  // namespace tarnholt
