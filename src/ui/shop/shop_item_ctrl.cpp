/*
 * Fills a shop tile from its offer and keeps its price current. SetData looks the offer up and
 * writes it into the parts that the builders made; after that, changes of the coin or cash count
 * redraw only the price. A tap passes the offer's id on to ShopPurchaseController.
 */
#include "ui/shop/shop_item_ctrl.h"

#include <fmt/core.h>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_purchase_controller.h"
#include "ui/theme/elements.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

Color ShopItemCtrl::ColorOf(const Data::ShopItemData& offer) {
    switch (offer.rewards.empty() ? 0 : offer.rewards.PairAt(0).key) {
        case Data::ResourceIDs::COINS: return CoinColor;
        case Data::ResourceIDs::FUEL: return FuelColor;
        case Data::ResourceIDs::CASH: return CashColor;
        default: return CrateColor;
    }
}

// These events may come before SetData has found an offer, which is why _ShowPrice checks for one.
void ShopItemCtrl::OnCreate() {
    LocalStore::instance->OnChangeCoinCountEvent.Connect(this, &ShopItemCtrl::_ShowPrice);
    LocalStore::instance->OnChangeCashCountEvent.Connect(this, &ShopItemCtrl::_ShowPrice);
}

void ShopItemCtrl::SetData(const UIBehaviourOptions& data) {
    shopItemData = Items::instance->GetShopItem(data.id);
    // With an unknown id the pointer stays null, and the tile then ignores both taps and count
    // changes.
    if (!shopItemData) return;
    const Data::ShopItemData& offer = *shopItemData;
    Utils::ChangeText(RewardText, offer.name);
    Utils::ChangeText(CenterText, offer.centerText);
    _ShowPrice();
    Thumb->sprite = UIController::GetSpriteByName(offer.spriteName);
    BG->color = ColorOf(offer);
    BestDealComponent->SetActive(offer.isBestDeal);
    // Only a negative discount hides the seal; 25 reads "-25%".
    OfferPanel->SetActive(offer.discount >= 0);
    DiscountText->SetText(fmt::format("-{}%", offer.discount));

    if (!ContentsPanel) return;
    // SetData may run again on the same tile, and the chips would otherwise pile up.
    Utils::ClearAllChildren(*ContentsPanel);
    for (const auto& [itemId, count] : offer.rewards) Theme::AddRewardChip(*ContentsPanel, itemId, count);
}

void ShopItemCtrl::_ShowPrice() {
    if (!shopItemData) return;
    const auto [costType, cost] = shopItemData->cost;
    PricePanel->SetData({costType, cost, SceneController::instance->IsCostAvailable(costType, cost)});
}

void ShopItemCtrl::OnClickThis() {
    if (shopItemData) ShopPurchaseController::instance->Buy(shopItemData->itemId);
}

}  // namespace tarnholt
