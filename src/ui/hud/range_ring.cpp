#include "ui/hud/range_ring.h"

#include <cmath>
#include <vector>

#include "engine/render/painter.h"

namespace tarnholt {

namespace {

constexpr int SEGMENTS = 180;
constexpr int SEGMENTS_PER_DASH = 3;
constexpr double DEGREES_PER_SECOND = 3;
constexpr float GLOW_WIDTH = 60;
constexpr float LINE_WIDTH = 3;
/// The soft edge that stands in for anti-aliasing.
constexpr float FEATHER = 1;
constexpr float REAR_FADE = 1.4f;
/// How much less deep than wide the ring is drawn on the ground. Standing up it would pass far over the field, with
/// only its top in view.
constexpr float GROUND_DEPTH = 0.16f;

struct Edge {
    float radius;
    float alpha;
};

}  // namespace

void RangeRing::Draw(Painter& painter, const DrawState& state) {
    const float radius = Object().Size().x / 2;
    const auto turn = static_cast<float>(std::fmod(Time::RealNow() * DEGREES_PER_SECOND, 360));
    std::vector<PaintVertex> strip;
    // The dashed line keeps its width all round; the glow lies flat with the ring.
    const auto drawBand = [&](Edge inner, Edge outer, int first, int count, bool isLine) {
        strip.clear();
        for (int step = first; step <= first + count; ++step) {
            const Vec2 direction = DirectionOf(turn + 360.f * static_cast<float>(step) / SEGMENTS);
            const float opacity = state.alpha * Clamp01(1 + REAR_FADE * direction.x);
            for (const Edge& edge : {inner, outer}) {
                const Vec2 inward = direction * (edge.radius - radius);
                const Vec2 point = Vec2{direction.x * radius, direction.y * radius * GROUND_DEPTH} +
                                   (isLine ? inward : Vec2{inward.x, inward.y * GROUND_DEPTH});
                strip.push_back({state.toScreen.Apply(point), {0.5f, 0.5f}, color.Faded(edge.alpha * opacity)});
            }
        }
        painter.DrawStrip(painter.Solid(), strip);
    };

    drawBand({std::max(0.f, radius - GLOW_WIDTH), 0}, {radius - FEATHER, 0.35f}, 0, SEGMENTS, false);
    drawBand({radius - FEATHER, 0.35f}, {radius, 0}, 0, SEGMENTS, true);
    for (int first = 0; first < SEGMENTS; first += SEGMENTS_PER_DASH) {
        const Edge edges[] = {
            {radius - LINE_WIDTH - FEATHER, 0}, {radius - LINE_WIDTH, 1}, {radius - FEATHER, 1}, {radius, 0}};
        for (size_t i = 1; i < std::size(edges); ++i) {
            drawBand(edges[i - 1], edges[i], first, SEGMENTS_PER_DASH - 1, true);
        }
    }
}

}  // namespace tarnholt
