/*
 * Swaps a figure's pieces for sprites and draws lines between an object's children; Optimize sets
 * no sorting order, so RefreshOrder belongs after it.
 */
#include "bake/authoring_aids.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace tarnholt {

void ArmatureOptimizer::Optimize() {
    for (const auto& child : Object().Children()) {
        const auto sprite = std::ranges::find(sprites, child->name, &Sprite::Name);
        if (sprite == sprites.end()) continue;
        for (Renderer* renderer : child->Renderers()) renderer->SetEnabled(false);
        // The sprite goes on a new child, so it follows the piece's own transform.
        child->AddChild("Sprite").Add<SpriteRenderer>().sprite = *sprite;
    }
}

void ArmatureOptimizer::RefreshOrder() {
    for (auto* renderer : Object().GetAllInChildren<SpriteRenderer>()) renderer->sortingOrder = orderInLayer;
}

void DrawGizmoLines::Draw(Painter& painter, const DrawState& state) {
    const auto& points = Object().Children();
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = state.toScreen.Apply(Vec2(points[i - 1]->position));
        const Vec2 line = state.toScreen.Apply(Vec2(points[i]->position)) - from;
        // The bar lies along x and is turned into place: from (0, 0) to (3, 4) it is 5 long. Its
        // thickness of 1 is set after projection, so zoom does not change it.
        painter.FillRect({{0, -0.5f}, {Length(line), 0.5f}}, Affine::Compose(from, AngleOf(line), {1, 1}), color);
    }
}

}  // namespace tarnholt
