/*
 * Draws nothing itself, but prepares the pictures of campaign sets on screen or close to it, so
 * that they are ready when scrolled into view.
 */
#include "ui/campaign/set_picture_loader.h"

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/image.h"
#include "ui/campaign/campaign_set_item_ctrl.h"

namespace tarnholt {

void SetPictureLoader::Draw(Painter& painter, const DrawState& state) {
    // One more screen's width on either side: a clip 800 wide covers 2400.
    const Rect near = painter.Clip().Grown({painter.Clip().Size().x, 0});
    for (const auto& row : Object().Children()) {
        const auto* set = row->IsActiveSelf() ? row->Get<CampaignSetItemCtrl>() : nullptr;
        if (!set || !set->BG->sprite) continue;
        if (!near.Overlaps((state.toScreen * row->LocalToParent()).Apply(row->LocalRect()))) continue;
        const Vec2 stretch = set->BG->Object().Size() / set->BG->sprite->Bounds().Size() * state.toScreen.Scale();
        // The larger stretch decides, so neither direction is prepared too coarsely.
        painter.Textures().Prepare(*set->BG->sprite, painter.RasterScale(std::max(stretch.x, stretch.y)));
    }
}

}  // namespace tarnholt
