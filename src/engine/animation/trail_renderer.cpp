/*
 * Lays points behind a moving object and draws them as a ribbon or a row of puffs. LateUpdate
 * drops points that have outlived the style's life and adds new ones towards the object's place;
 * Draw then reads that list without changing it. Points are kept in the world and brought to the
 * screen only when drawn, so the trail stays where it was laid while the object moves on.
 */
#include "engine/animation/trail_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

/// A longer step than this many points is a jump, and starts a new trail.
constexpr float LONGEST_STEP = 40;
constexpr FloatRange PUFF_SIZE{0.7f, 1};
/// How far a puff strays over its life, in shares of the trail's greatest width.
constexpr float PUFF_DRIFT = 0.4f;

}  // namespace

TrailStyle TrailStyle::Read(const Json& node) {
    TrailStyle style;
    style.life = node.Require("life").RequireFloat();
    style.spacing = node["spacing"].AsFloat(style.spacing);
    // Both are divided by later, the life in _Progress and the spacing in LateUpdate.
    if (style.life <= 0 || style.spacing <= 0) node.Fail("\"life\" and \"spacing\" must be above 0");
    style.width = ReadCurve(node.Require("width"), 0);
    style.color = ReadColorCurve(node["color"]);
    style.glow = node["glow"].AsFloat();
    if (node.Has("sprite")) style.puffs = ReadSprites(node["sprite"]);
    return style;
}

void TrailRenderer::LateUpdate() {
    // This comes before the early return, so a trail dies away behind an object that stands still.
    std::erase_if(_points, [this](const Point& point) { return _Progress(point) >= 1; });

    const Affine toWorld = Object().LocalToWorld();
    const float spacing = _style.spacing * Length(toWorld.x);
    if (toWorld.origin == _head.position || spacing == 0) return;
    _head = {toWorld.origin, Time::Now(), 0};
    if (_points.empty() || Length(_head.position - _points.back().position) > spacing * LONGEST_STEP) {
        _points.assign(1, _head);
    }

    // Points are laid evenly along the step, so a trail looks the same at any frame rate.
    const Point last = _points.back();
    // Measured from the last point laid, not from the last frame's place, so short moves add up
    // until they are long enough for a point.
    const float steps = Length(_head.position - last.position) / spacing;
    for (int step = 1; step <= ToInt(steps); ++step) {
        // Dividing by the unrounded count keeps points one spacing apart: a distance of 0.2 at
        // spacing 0.08 is 2.5 steps, so the first shares are 0.4 and 0.8, at 0.08 and 0.16.
        const float share = static_cast<float>(step) / steps;
        _points.push_back({Lerp(last.position, _head.position, share), Lerp(last.time, _head.time, share),
                           Random::Cosmetic().Next()});
    }
}

float TrailRenderer::_Progress(const Point& point) const {
    return static_cast<float>(Time::Now() - point.time) / _style.life;
}

void TrailRenderer::Draw(Painter& painter, const DrawState& state) {
    if (_points.empty()) return;
    const Affine worldToScreen = state.toScreen * Object().LocalToWorld().Inverse();
    const float scale = Length(state.toScreen.x);
    if (_style.puffs.empty()) {
        _DrawRibbon(painter, worldToScreen, scale, color.Faded(state.alpha));
    } else {
        _DrawPuffs(painter, worldToScreen, scale, color.Faded(state.alpha));
    }
}

void TrailRenderer::_DrawRibbon(Painter& painter, const Affine& worldToScreen, float scale, Color tint) const {
    // The head comes after the laid points, so the ribbon runs on to it; indices past the end give
    // it too.
    const auto pointAt = [this](size_t index) { return index < _points.size() ? _points[index] : _head; };
    std::vector<PaintVertex> strip;
    strip.reserve(2 * _points.size() + 2);
    for (size_t index = 0; index <= _points.size(); ++index) {
        const Point point = pointAt(index);
        const Vec2 behind = pointAt(index > 0 ? index - 1 : 0).position;
        const Vec2 along = worldToScreen.ApplyToVector(pointAt(index + 1).position - behind);
        if (Length(along) == 0) continue;
        const float progress = _Progress(point);
        // A quarter turn of the direction, cut to half the width: along (10, 0) with a width of 4
        // on screen gives (0, 2).
        const Vec2 across = Vec2{-along.y, along.x} * (_style.width.At(progress) * scale / 2 / Length(along));
        const Vec2 centre = worldToScreen.Apply(point.position);
        for (const Vec2 corner : {centre + across, centre - across}) {
            strip.push_back({corner, {0.5f, 0.5f}, _style.color.At(progress) * tint});
        }
    }
    if (strip.size() > 2) painter.DrawStrip(painter.Solid(), strip, _style.glow);
}

void TrailRenderer::_DrawPuffs(Painter& painter, const Affine& worldToScreen, float scale, Color tint) const {
    const float greatestWidth = _style.width.Peak() * scale;
    for (const Point& point : _points) {
        // The same seed each frame gives a puff the same sprite, size factor and direction, as
        // long as the draws below keep their order.
        Random random(point.seed);
        const Sprite& sprite = *random.Pick(_style.puffs);
        const float spriteWidth = sprite.Bounds().Size().x;
        const float progress = _Progress(point);
        const float size = _style.width.At(progress) * scale * PUFF_SIZE.Draw(random) / spriteWidth;
        const Vec2 drift = DirectionOf(random.Float(0, 360)) * (greatestWidth * PUFF_DRIFT * progress);
        painter.DrawRegion(painter.Resolve(sprite, greatestWidth / spriteWidth), sprite.Bounds(),
                           Affine::Compose(worldToScreen.Apply(point.position) + drift, 0, Vec2(size)),
                           {_style.color.At(progress) * tint, _style.glow});
    }
}

}  // namespace tarnholt
