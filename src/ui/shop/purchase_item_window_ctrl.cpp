/*
 * Asks the player to confirm a purchase: SetOptions shows the offer and its goods and pauses a
 * running battle, the buy button hands the offer's id to ShopPurchaseController, and Close
 * releases the battle again.
 */
#include "ui/shop/purchase_item_window_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/utils/scene_utils.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_ids.h"
#include "ui/shop/shop_item_ctrl.h"
#include "ui/shop/shop_purchase_controller.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/theme/elements.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

constexpr float CANDIDATE_SIZE = 38;
constexpr float CHIP_HEIGHT = 40;

// Null means that the offer is no crate, and _ListGoods then lists its plain rewards.
const Data::CrateItemData* CrateOf(int offerId) {
    const auto offer = std::ranges::find(CRATE_OFFERS, offerId, &CrateOffer::offerId);
    return offer == CRATE_OFFERS.end() ? nullptr : Items::instance->GetCrateItem(offer->crateId);
}

}  // namespace

void PurchaseItemWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto* purchase = OptionsAs<PurchaseItemWindowOptions>();
    // Options of another type give -1. If the id has no offer, the method returns before it fills
    // the window or pauses the battle.
    _shopItemId = purchase ? purchase->shopItemId : -1;
    const Data::ShopItemData* offer = Items::instance->GetShopItem(_shopItemId);
    if (!offer) return;

    Utils::ChangeText(TitleText, offer->name);
    Utils::ChangeText(DescriptionText, offer->description);
    BG->color = ShopItemCtrl::ColorOf(*offer);
    Image->sprite = UIController::GetSpriteByName(offer->spriteName);
    CostResourceItem->SetData({offer->cost.costType, offer->cost.cost});
    _ListGoods(*offer);
    if (SceneController::instance->IsWarRunning()) SceneController::instance->Pause(true);
}

void PurchaseItemWindowCtrl::_ListGoods(const Data::ShopItemData& offer) {
    // Both panels are emptied although only one is filled, since an earlier offer may have used
    // the other.
    Utils::ClearAllChildren(*RewardsPanel);
    Utils::ClearAllChildren(*ContentsPanel);
    const Data::CrateItemData* crate = CrateOf(offer.itemId);
    Utils::ChangeText(RewardsLabel, crate ? "May contain" : "You get");
    if (!crate) {
        for (const auto& [itemId, count] : offer.rewards)
            Theme::AddRewardChip(*ContentsPanel, itemId, count, CHIP_HEIGHT);
        return;
    }

    // A copy, so that adding the random items leaves the crate's own definition as it is.
    RewardTable candidates = crate->guaranteed;
    for (const auto& [itemId, count] : crate->randomItems) candidates.Add(itemId, count);
    for (const auto& [itemId, count] : candidates) {
        const std::string name = "ResourceItem_" + std::to_string(itemId);
        ResourceItemCtrl& chip = Theme::AddChip(*RewardsPanel, name, Theme::Sized(0, CANDIDATE_SIZE));
        chip.SetData({itemId, count});
        // The chips name possible contents, and a number would read as a promise.
        chip.HideCountText();
    }
}

void PurchaseItemWindowCtrl::OnClickBuyButton() {
    // A second tap while the window closes would otherwise buy the offer again.
    if (isClosing) return;
    ShopPurchaseController::instance->FinishBuy(_shopItemId);
    Close();
}

void PurchaseItemWindowCtrl::Close() {
    // Keeps a repeated call from releasing the battle twice for one pause.
    if (isClosing) return;
    ClosableWindowCtrl::Close();
    ShopWindowCtrl::ReleaseBattle();
}

}  // namespace tarnholt
