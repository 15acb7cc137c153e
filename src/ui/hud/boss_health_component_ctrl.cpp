/*
 * Builds the boss's health display and fills it in. SetData() binds a boss and works out its full
 * health once, for its level; Refresh() measures the current points against that stored value and
 * has to be called again when they change.
 */
#include "ui/hud/boss_health_component_ctrl.h"

#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/utils/item_rules.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/elements.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {

using namespace Theme;

BossHealthComponentCtrl& BossHealthComponentCtrl::AddTo(GameObject& object) {
    auto& self = object.Add<BossHealthComponentCtrl>();
    GameObject& frame = AddPanel(object, "Frame", MiddleBand(0, 38, 40));
    self.ProgressBar = &AddBar(frame, "ProgressBar", Fill(18, 8, 13, 9), Palette::RED);
    self.HealthText = &AddVerbatim(frame, "HealthText", Fill(22, 8, 17, 9), {}, LABEL);
    GameObject& portrait = AddImage(object, "Portrait", Left(0, 0, 54, 54), "ui/card", Image::Mode::SLICED).Object();
    self.ThumbImage = &AddImage(portrait, "ThumbImage", Fill(5), {}, Image::Mode::COVER);
    return self;
}

const Sprite* BossHealthComponentCtrl::GetThumbnail(int itemId) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    return item ? UIController::GetSpriteByName(item->renderData.thumbName) : nullptr;
}

// Null is ignored, and the boss bound before stays in place.
void BossHealthComponentCtrl::SetData(SceneItemBaseCtrl* boss) {
    if (!boss) return;
    bossItem = boss;
    ThumbImage->sprite = GetThumbnail(boss->ItemId());
    fullHealth = Utils::GetLevelItemValue(*boss->itemData, boss->itemLevel, true, Data::StatType::HEALTH);
    Refresh();
}

void BossHealthComponentCtrl::Refresh() {
    if (!bossItem) return;
    // Points below zero are held at 0, so -30 reads as 0 with an empty bar.
    const int health = std::max(bossItem->healthPoints, 0);
    HealthText->SetText(Localize("Health:") + " " + std::to_string(health));
    // SetData() stores fullHealth before it calls Refresh(), and the guard above stops earlier
    // calls, so the initial 0 is not used as the divisor. With 150 of 600 points the bar stands at
    // 0.25.
    ProgressBar->SetProgress(static_cast<float>(health) / fullHealth);
}

}  // namespace tarnholt
