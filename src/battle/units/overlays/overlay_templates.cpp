/*
 * Builds the game objects of an overlay from its template name. BuildOverlay matches the name and
 * passes the root to a builder, which adds the controller and fills in its raw pointers to the
 * parts. The controllers use those pointers without a null check, so they must be set before
 * SetData. An unknown name returns false and leaves the root untouched.
 */
#include "battle/units/overlays/overlay_templates.h"

#include "battle/draw_order.h"
#include "battle/units/overlays/health_bar_prefab_ctrl.h"
#include "battle/units/overlays/raising_text_prefab_ctrl.h"
#include "battle/units/overlays/rising_text_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace tarnholt {

namespace {

Image& AddBarPiece(GameObject& object, std::string_view sprite, float border) {
    auto& image = object.Add<Image>(sprite, Image::Mode::SLICED);
    image.border = border;
    image.borderScale = 1 / SpriteRenderer::FIGURE_UNITS;
    image.sortingOrder = DrawOrder::HEALTH_BARS;
    return image;
}

void BuildHealthBar(GameObject& root) {
    auto& bar = root.Add<HealthBarPrefabCtrl>();
    bar.Frame = &AddBarPiece(root.AddChild("Frame"), "overlays/health_frame", 7);
    bar.Filler = &AddBarPiece(root.AddChild("Filler"), "overlays/health_filler", 3.5f);
    // Pinned at its left end, the filler loses length on the right as Refresh narrows it.
    bar.Filler->Object().pivot = Anchor::LEFT;
}

void BuildRaisingText(GameObject& root) {
    auto& raisingText = root.Add<RaisingTextPrefabCtrl>();
    raisingText.Text = &root.Add<RisingTextRenderer>();
    raisingText.Text->sortingOrder = DrawOrder::RISING_TEXTS;
}

}  // namespace

bool BuildOverlay(std::string_view name, GameObject& root) {
    if (name == HealthBarPrefabCtrl::TEMPLATE_NAME) {
        BuildHealthBar(root);
    } else if (name == RaisingTextPrefabCtrl::TEMPLATE_NAME) {
        BuildRaisingText(root);
    } else {
        return false;
    }
    return true;
}

}  // namespace tarnholt
