#include "battle/units/overlays/rising_text_renderer.h"

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace tarnholt {

namespace {

constexpr TextStyle STYLE{.size = 0.125f, .minSize = 0, .outline = 0.12f};
/// Pure colours look dark inside an ink outline, so the lettering is lit a little.
constexpr Color LIGHT = Color::Hex(0xfff4d8);
constexpr float LIGHT_SHARE = 0.3f;
constexpr float ICON_SIZE = 0.16f;
constexpr float REACH = 1.2f;

constexpr float RISE = 0.6f;
/// Small beside the rise, so that the numbers of a unit keep their order from top to bottom and never line up.
constexpr float DRIFT = 0.08f;
constexpr float TILT = 6;
// Shares of the text's time.
constexpr float POP_END = 0.15f;
constexpr float FADE_START = 0.6f;
constexpr float POP_SCALE = 1.4f;
constexpr float END_SCALE = 0.8f;

}  // namespace

RisingTextRenderer::RisingTextRenderer() { reach = REACH; }

void RisingTextRenderer::Show(std::string text) {
    _Lay(std::move(text));
    _startTime = _poppedTime = Time::Now();
    _lean = Random::Cosmetic().Float(-1, 1);
}

void RisingTextRenderer::Change(std::string text) {
    _Lay(std::move(text));
    _poppedTime = Time::Now();
}

void RisingTextRenderer::_Lay(std::string text) {
    // Laid out here rather than when first drawn, so that it can be drawn on any thread.
    if (text != _text || !_layout) _layout.emplace(text, STYLE, Vec2{});
    _text = std::move(text);
}

Rect RisingTextRenderer::Bounds() const {
    const auto age = static_cast<float>(Time::Now() - _startTime);
    if (age >= seconds || !_layout) return {};
    return (Object().LocalToWorld() * _Motion(age / seconds)).Apply(Rect::Around({}, _layout->Size()));
}

void RisingTextRenderer::Draw(Painter& painter, const DrawState& state) {
    const auto age = static_cast<float>(Time::Now() - _startTime);
    if (age >= seconds || !_layout) return;

    const float progress = age / seconds;
    const float remaining = Clamp01((1 - progress) / (1 - FADE_START));
    const float alpha = state.alpha * remaining;
    const Affine toScreen = state.toScreen * _Motion(progress);
    const Color lit = Lerp(color, LIGHT, LIGHT_SHARE).WithAlpha(color.a * alpha);
    _layout->Draw(painter, Rect::Around({}, _layout->Size()), toScreen, lit);
    if (icon) _DrawIcon(painter, toScreen, alpha);
}

Affine RisingTextRenderer::_Motion(float progress) const {
    const float left = 1 - progress;
    const float travelled = 1 - left * left * left;
    const auto popped = static_cast<float>(Time::Now() - _poppedTime) / seconds;
    const float scale = Lerp(POP_SCALE, Lerp(1.f, END_SCALE, progress), Clamp01(popped / POP_END));
    const Vec2 end{_lean * DRIFT, RISE};
    return Affine::Compose(end * travelled, -_lean * TILT, {scale, scale});
}

void RisingTextRenderer::_DrawIcon(Painter& painter, const Affine& toScreen, float alpha) const {
    const float scale = ICON_SIZE / icon->Bounds().Size().y;
    const Affine place = Affine::Compose({-(_layout->Size().x + ICON_SIZE) / 2, 0}, 0, {scale, -scale});
    const Affine centered = Affine::Translation(-icon->Bounds().Center());
    painter.DrawSprite(*icon, toScreen * place * centered, {WHITE.WithAlpha(alpha)});
}

}  // namespace tarnholt
