#include "battle/ambience/layer_renderers.h"

#include <bit>

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/stage/waypoints_helper_ctrl.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/json.h"

namespace tarnholt {
namespace {

constexpr float UNIT = 1 / SpriteRenderer::SCENERY_UNITS;
constexpr float TILE_WIDTH = 6.4f;
/// Where the top left of a tile's screen lies when the camera is at rest at x = 0.
constexpr Vec2 TILE_CORNER{-TILE_WIDTH / 2, 2.7f};

/// The depth of the edge of a tile that is carried on to the edge of the view, as a share of its height: a row just
/// inside, clear of the soft rim of the picture.
constexpr FloatRange EDGE_ROW{0.002f, 0.004f};

/// The part of its stretch in which a strewn picture may stand, so that neighbours stay apart.
constexpr FloatRange PLACE_IN_STRETCH{0.25f, 0.75f};
constexpr float TRENCH_CLEARANCE = 1;

struct Stretches {
    int first;
    int last;
};

/// The stretches of that length, counted from the object's origin, that are in view or next to it.
Stretches StretchesAround(const Painter& painter, const DrawState& state, float length) {
    const Rect view = state.toScreen.Inverse().Apply(painter.Clip());
    return {ToInt(std::floor(view.min.x / length)) - 1, ToInt(std::floor(view.max.x / length)) + 1};
}

bool IsNearTrench(float x) {
    if (!SceneController::instance || !SceneController::instance->stage) return false;
    return std::ranges::any_of(SceneController::instance->stage->WaypointsHelper->Trenches,
                               [x](const Vec3& trench) { return std::abs(trench.x - x) < TRENCH_CLEARANCE; });
}

}  // namespace

void TileRenderer::Draw(Painter& painter, const DrawState& state) {
    const auto [first, last] = StretchesAround(painter, state, TILE_WIDTH);
    const Paint paint{color.Faded(state.alpha)};
    // In the picture's own units, y down: how far the view reaches above and below it.
    const Rect view = state.toScreen.Inverse().Apply(painter.Clip());
    const Rect& bounds = _tile.Bounds();
    const float above = reachesUp ? (view.max.y - TILE_CORNER.y) / UNIT + bounds.min.y : 0;
    const float below = reachesDown ? TILE_CORNER.y / UNIT - bounds.max.y - view.min.y / UNIT : 0;
    for (int index = first; index <= last; ++index) {
        const Vec2 corner = TILE_CORNER + Vec2{static_cast<float>(index) * TILE_WIDTH, 0};
        const Affine toScreen = state.toScreen * Affine::Compose(corner, 0, {UNIT, -UNIT});
        painter.DrawSprite(_tile, toScreen, paint);
        if (above <= 0 && below <= 0) continue;
        const Vec2 scale = toScreen.Scale();
        const TextureRegion picture = painter.Resolve(_tile, std::max(scale.x, scale.y), paint.grey);
        if (above > 0) {
            const Rect band{{bounds.min.x, bounds.min.y - above}, {bounds.max.x, bounds.min.y}};
            painter.DrawRegion(picture.Part({{0, EDGE_ROW.min}, {1, EDGE_ROW.max}}), band, toScreen, paint);
        }
        if (below > 0) {
            const Rect band{{bounds.min.x, bounds.max.y}, {bounds.max.x, bounds.max.y + below}};
            painter.DrawRegion(picture.Part({{0, 1 - EDGE_ROW.max}, {1, 1 - EDGE_ROW.min}}), band, toScreen, paint);
        }
    }
}

ScatterRenderer::ScatterRenderer(const Json& layer)
    : _sprites(ReadSprites(layer.Require("scatter"))),
      _spacing(layer.Require("spacing").RequireFloat()),
      _y(FloatRange::Read(layer.Require("y"), {})),
      _size(FloatRange::Read(layer["size"], {1, 1})) {
    if (_spacing <= 0) layer["spacing"].Fail("expected a number above 0");
}

void ScatterRenderer::Draw(Painter& painter, const DrawState& state) {
    const int mission = SceneController::instance ? SceneController::instance->currentMission : 0;
    // The spacing tells one layer's arrangement from another's.
    const uint64_t seed = Random(static_cast<uint64_t>(mission) << 32 | std::bit_cast<uint32_t>(_spacing)).Next();
    const auto [first, last] = StretchesAround(painter, state, _spacing);
    for (int index = first; index <= last; ++index) {
        Random random(Random(seed + static_cast<uint64_t>(index)).Next());
        const Vec2 at{(static_cast<float>(index) + PLACE_IN_STRETCH.Draw(random)) * _spacing, _y.Draw(random)};
        if (IsNearTrench(at.x)) continue;
        const float size = _size.Draw(random) * UNIT;
        const Affine place = Affine::Compose(at, 0, {size, -size});
        painter.DrawSprite(*random.Pick(_sprites), state.toScreen * place, {color.Faded(state.alpha)});
    }
}

}  // namespace tarnholt
