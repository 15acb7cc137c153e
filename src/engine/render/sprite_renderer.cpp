/*
 * Draws one sprite at an object's transform, looked up by name once, at construction.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace tarnholt {

SpriteRenderer::SpriteRenderer(std::string_view spriteName, float spriteUnits)
    : sprite(&SpriteLibrary::instance->Get(spriteName)), unitsPerWorld(spriteUnits) {}

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) {
    if (!sprite) return;
    // Sprites run y down, hence the minus: at 200 units, (100, -200) becomes (0.5, 1).
    const Affine toLocal = Affine::Scaling({1 / unitsPerWorld, -1 / unitsPerWorld});
    painter.DrawSprite(*sprite, state.toScreen * toLocal, {color.Faded(state.alpha), glow});
}

}  // namespace tarnholt
