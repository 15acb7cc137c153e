/*
 * Shows a booster in one of two states: idle, with its count or a plus sign, or in use, with a
 * timer. SetData() picks the state by asking the battle, and Refresh() then fills in the count and
 * the glow. Neither sets the clock, so StartTimer() has to be called once the booster works. A
 * click tries to spend a booster through the battle and opens the shop's offers if that fails.
 */
#include "ui/hud/booster_pack_item_ctrl.h"

#include <cmath>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/theme/controls.h"
#include "ui/widgets/count_down_timer_ctrl.h"

namespace tarnholt {

using namespace Theme;
namespace Booster = Data::BoosterPackItemIDs;

namespace {

constexpr float SCALE_IN_USE = 1.5f;
constexpr int BUNDLES_SHOP_SET = 659;
constexpr int SINGLES_SHOP_SET = 664;

}  // namespace

BoosterPackItemCtrl& BoosterPackItemCtrl::Build(GameObject& root) {
    root.size = {44, 44};
    auto& self = root.Add<BoosterPackItemCtrl>();
    GameObject& face = *MakeButton(root).OnClick(self, &BoosterPackItemCtrl::OnClickThis).Face;
    AddPanel(face, "Background", Fill(), Material::CANVAS);
    self.Glow = &AddImage(face, "Glow", Fill(2), "ui/halo");
    self.Glow->color = Palette::CREAM;
    MakePulse(self.Glow->Object(), 0.12f, 1.6f);
    self.Icon = &AddImage(face, "Icon", Fill(3));

    self.CountPanel = &AddImage(face, "CountPanel", BottomRight(-5, -5, 21, 21), "hud/count_badge").Object();
    self.CountText = &AddVerbatim(*self.CountPanel, "CountText", Fill(-3), {}, LABEL.Sized(13));
    self.PlusButton = &AddImage(*self.CountPanel, "PlusButton", Fill(-1), "icons/plus").Object();
    self.Timer = &AddCountdown(face, "Timer", BottomBand(-2, 16), LABEL.Sized(12));
    self.Timer->labelFormat = true;
    // The booster's time stands still in a pause.
    self.Timer->clock = Clock::GAME;
    return self;
}

// The options are stored before the lookup, so an unknown id still changes what GetItemId() and a
// click use, while the look stays as it was.
void BoosterPackItemCtrl::SetData(const BoosterPackItemOptions& options) {
    _data = options;
    const Data::BoosterPackItemData* booster = Items::instance->GetBoosterPackItem(_data.itemId);
    if (!booster) return;
    const bool isInUse = SceneController::instance->IsUsingBoosterPack(_data.itemId);
    Icon->sprite = UIController::GetSpriteByName(booster->spriteName);
    CountPanel->SetActive(!isInUse);
    Timer->Object().SetActive(isInUse);
    // A booster in use whose duration is not finite keeps the normal size, as _RunningDuration()
    // is 0 for it.
    Object().scale = Vec2(_RunningDuration() > 0 ? SCALE_IN_USE : 1);
    Refresh();
}

// A count of 3 shows the number and the glow; 0 or less shows the plus sign instead. Number and
// plus sign both sit in CountPanel, so SetData() hides the two together while the booster is in
// use.
void BoosterPackItemCtrl::Refresh() {
    CountText->SetText(std::to_string(_data.count));
    CountText->Object().SetActive(_data.count > 0);
    Glow->Object().SetActive(_data.count > 0);
    PlusButton->SetActive(_data.count <= 0);
    if (_data.itemId == Booster::PRODUCTION_2X) Glow->color = boosterProductionColor;
    if (_data.itemId == Booster::SHIELD) Glow->color = boosterShieldColor;
    if (_data.itemId == Booster::ATTACK_2X) Glow->color = boosterAttackColor;
}

int BoosterPackItemCtrl::_RunningDuration() const {
    const Data::BoosterPackItemData* booster = Items::instance->GetBoosterPackItem(_data.itemId);
    if (!booster || !SceneController::instance->IsUsingBoosterPack(_data.itemId)) return 0;
    // This is the whole duration, not what is left of it. An endless effect gives 0, since an
    // infinite float has no int value to convert to.
    const float duration = booster->GetLevelDuration();
    return std::isfinite(duration) ? ToInt(duration) : 0;
}

void BoosterPackItemCtrl::StartTimer() {
    if (const int duration = _RunningDuration(); duration > 0) Timer->SetTime(duration);
}

void BoosterPackItemCtrl::OnClickThis() {
    SceneController& battle = *SceneController::instance;
    if (battle.IsUsingBoosterPack(_data.itemId) || battle.warEnded) return;
    const bool isUsed = battle.DropBoosterPacks(_data.itemId);
    // Cleared whether or not a booster was spent, and before the purchase window is requested.
    ShopWindowCtrl::isopen = false;
    if (!isUsed) UIController::instance->ShowInternalPurchaseWindow({BUNDLES_SHOP_SET, SINGLES_SHOP_SET});
}

}  // namespace tarnholt
