/*
 * Builds a reward tile on a button and fills it from the options given. Build stores the pointers
 * through which SetData writes, so it has to run first; a tap on the button ends in
 * OnClickCallback, if one is set. A gift has no tile of its own: its SetData creates a booster
 * item under its object and shrinks it.
 */
#include "ui/widgets/reward_item_ctrl.h"

#include <algorithm>

#include "core/definitions/items.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

constexpr float GIFT_SCALE = 0.7f;

}  // namespace

RewardItemCtrl& RewardItemCtrl::Build(GameObject& root) {
    using namespace Theme;
    root.size = {72, 72};
    auto& item = root.Add<RewardItemCtrl>();
    GameObject& face = *MakeButton(root).OnClick(item, &RewardItemCtrl::OnClickThis).Face;
    item.Background = &AddPlate(face, "Image", Fill(), WHITE);
    item.Icon = &AddImage(face, "Icon", Top(0, 6, 40, 40));
    item.CountText = &AddVerbatim(face, "CountText", BottomBand(4, 22, 4, 4));
    item.MultiplyerPanel = &AddPlate(face, "MultiplyerPanel", TopRight(-6, -6, 28, 20), Palette::RED).Object();
    item.MultiplyerText = &AddVerbatim(*item.MultiplyerPanel, "MultiplyerText", Fill(), "", LABEL);
    return item;
}

void RewardItemCtrl::SetData(const RewardItemOptions& data) {
    const Data::ResourceItemData* resource = Items::instance->GetResourceItem(data.itemId);
    // An unknown item leaves the tile exactly as it was, the factor panel included.
    if (!resource) return;
    Icon->sprite = UIController::GetSpriteByName(resource->spriteName);
    // A used reward shows its doubled amount: a count of 50 reads 50 before and 100 after, when
    // the factor panel is hidden.
    CountText->SetText(std::to_string(SaturatingMultiply(data.count, data.rewardUsed ? 2 : 1)));
    CountText->color = Background->color = UIController::instance->GetResourceColor(data.itemId);
    MultiplyerPanel->SetActive(!data.rewardUsed);
    MultiplyerText->SetText("x" + std::to_string(data.rewardMultiplyer));
}

void RewardItemCtrl::OnClickThis() {
    if (OnClickCallback) OnClickCallback();
}

void GiftItemCtrl::SetData(const GiftItemOptions& data) {
    if (!std::ranges::count(Data::BoosterPackItemIDs::ALL, data.itemId)) return;
    UIController::instance->CreateBoosterPackItem(Object(), data.itemId, data.count).MoveTo({}).scale =
        Vec2(GIFT_SCALE);
}

}  // namespace tarnholt
