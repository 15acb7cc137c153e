#pragma once

#include <vector>

#include "engine/animation/particle_style.h"
#include "engine/render/renderer.h"

namespace tarnholt {

/// How a trail looks. Its curves run from the head to the tail.
struct TrailStyle {
    static TrailStyle Read(const Json& node);

    /// Seconds that a point of the trail lasts.
    float life = 0.5f;
    /// The distance between two points.
    float spacing = 0.08f;
    LifeCurve<float> width{{0.05f}};
    LifeCurve<Color> color{{WHITE}};
    float glow = 0;
    /// With these the trail is a row of puffs, one at each point, instead of a ribbon.
    std::vector<const Sprite*> puffs;
};

/// Draws the way that its object has lately come. It forgets that way when it is disabled.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(TrailStyle style) : _style(std::move(style)) {}

    void Draw(Painter& painter, const DrawState& state) override;
    bool DrawsOnAnyThread() const override { return true; }

private:
    struct Point {
        Vec2 position;
        double time;
        uint64_t seed;
    };

    void OnDisable() override { _points.clear(); }
    void LateUpdate() override;
    float _Progress(const Point& point) const;
    void _DrawRibbon(Painter& painter, const Affine& worldToScreen, float scale, Color tint) const;
    void _DrawPuffs(Painter& painter, const Affine& worldToScreen, float scale, Color tint) const;

    TrailStyle _style;
    /// Oldest first, in the world.
    std::vector<Point> _points;
    Point _head{};
};

}  // namespace tarnholt
