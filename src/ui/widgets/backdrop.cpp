#include "ui/widgets/backdrop.h"

#include <fmt/core.h>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarnholt {
namespace {

// In the art's units: a layer's y is its place on a screen of 1280 x 720, and there is more above and below.
constexpr float TILE_WIDTH = 1280;
constexpr float SCREEN_HEIGHT = 720;
constexpr float FOREGROUND_CUT = 672;
constexpr float TALLEST_VIEW = 960;
constexpr float SHARE_ADDED_BELOW = 0.35f;
constexpr float ART_PER_CANVAS_UNIT = 1.6f;
constexpr double SKY_DRIFT = 2;

}  // namespace

Backdrop::Backdrop(std::string_view landscape) {
    for (const char* layer : {"sky", "far", "near", "ground", "front"}) {
        _layers.push_back(&SpriteLibrary::instance->Get(fmt::format("scenery/{}_{}", landscape, layer)));
    }
}

void Backdrop::Draw(Painter& painter, const DrawState& state) {
    const Rect rect = Object().LocalRect();
    if (rect.IsEmpty()) return;
    const float height = std::clamp(rect.Size().y * ART_PER_CANVAS_UNIT, SCREEN_HEIGHT, TALLEST_VIEW);
    const float top = -(height - SCREEN_HEIGHT) * (1 - SHARE_ADDED_BELOW);
    const float scale = rect.Size().y / (cutsForeground ? FOREGROUND_CUT - top : height);
    const Affine artToScreen =
        state.toScreen * Affine::Compose({rect.min.x, rect.max.y + top * scale}, 0, {scale, -scale});

    const Rect outerClip = painter.Clip();
    painter.SetClip(outerClip.Intersection(state.toScreen.Apply(rect)));
    const float width = rect.Size().x / scale;
    for (const Sprite* layer : _layers) {
        const double drift = layer == _layers.front() ? Time::RealNow() * SKY_DRIFT : 0;
        float left = static_cast<float>(std::fmod((width - TILE_WIDTH) / 2 + shift / scale + drift, TILE_WIDTH));
        for (left -= left > 0 ? TILE_WIDTH : 0; left < width; left += TILE_WIDTH) {
            painter.DrawSprite(*layer, artToScreen * Affine::Translation({left, 0}), {color.Faded(state.alpha)});
        }
    }
    painter.SetClip(outerClip);
}

GameObject& AddLogo(GameObject& parent) {
    GameObject& logo = parent.AddChild("Logo");
    logo.size = {400, 102.5f};
    logo.Add<Image>("ui/logo");
    logo.AddChild("Motto")
        .Place(Anchor::BOTTOM, {0, 9}, {240, 24})
        .Add<Label>("HOLD THE LINE", TextStyle{.size = 16, .letterSpacing = 0.22f}, Color::Hex(0xfff4d8));
    return logo;
}

}  // namespace tarnholt
