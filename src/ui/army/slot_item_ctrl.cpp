/*
 * Draws a place in the deck row and sells further ones. Build lays three panels of equal size over
 * each other, and SetData chooses between them by the flags in its options. A tap reads the same
 * stored options: an offer for a video waits for the ad's callback, one for coins takes the price
 * at once, and both then ask the deck window to unlock.
 */
#include "ui/army/slot_item_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "services/ads/ad_controller.h"
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/theme/controls.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

SlotItemCtrl& SlotItemCtrl::Build(GameObject& root) {
    using namespace Theme;
    auto& slot = Sized(SIZE.x, SIZE.y).ApplyTo(root).Add<SlotItemCtrl>();
    slot.NormalPanel = &AddVacancy(root, "NormalPanel");
    const Spot whole = Sized(SIZE.x, SIZE.y);

    DefaultButtonCtrl& video = AddTileButton(root, "PurchaseByAdsPanel", whole, "+1", "icons/video");
    slot.PurchaseByAdsPanel = &video.OnClick(slot, &SlotItemCtrl::OnClickThis).Object();
    const auto [coins, price] = AddPriceButton(root, "PurchaseByCoinPanel", whole, "+1");
    slot.PurchaseByCoinPanel = &coins.OnClick(slot, &SlotItemCtrl::OnClickThis).Object();
    slot.PurchaseCostResourceItem = &price;
    // The spot goes to the price's parent, so the holder moves as a whole to a band 26 high, 12
    // above the lower edge.
    BottomBand(12, 26, 6, 6).ApplyTo(*price.Object().Parent());
    return slot;
}

void SlotItemCtrl::SetData(const UIBehaviourOptions& data) {
    // The cast throws std::bad_cast for another options type. The copy is kept because OnClickThis
    // needs the flags and the mission later.
    _options = dynamic_cast<const SlotItemOptions&>(data);
    NormalPanel->SetActive(true);
    // At most one of the two flags may be set: with both, the coin panel would show while a tap
    // took the video branch.
    PurchaseByAdsPanel->SetActive(_options.isPurchaseByAdsItem);
    PurchaseByCoinPanel->SetActive(false);
    if (_options.isPurchaseByCoinItem) SetAsUnlockByCoins();
}

void SlotItemCtrl::SetAsUnlockByAds() {
    NormalPanel->SetActive(false);
    PurchaseByAdsPanel->SetActive(true);
    PurchaseByCoinPanel->SetActive(false);
}

void SlotItemCtrl::SetAsUnlockByCoins() {
    NormalPanel->SetActive(false);
    PurchaseByAdsPanel->SetActive(false);
    PurchaseByCoinPanel->SetActive(true);
    const Data::CostData price = SceneController::instance->GetSlotPurchaseCost(_options.mission);
    PurchaseCostResourceItem->SetData({price.costType, price.cost});
}

void SlotItemCtrl::OnClickThis() {
    // The ad ends at some later time, so its callback holds this handle and tests it, and does not
    // capture the slot itself.
    const Handle<DeckWindowCtrl> window = Object().GetInParent<DeckWindowCtrl>();
    if (_options.isPurchaseByAdsItem) {
        const auto unlock = [window] {
            if (window) window->UnlockSlotsByAds();
        };
        AdController::instance->ShowRewardAd(unlock, "Slot Item");
    } else if (_options.isPurchaseByCoinItem) {
        SceneController& game = *SceneController::instance;
        const Data::CostData price = game.GetSlotPurchaseCost(_options.mission);
        // The slot is unlocked only if UseCost reports that the price was paid.
        if (game.UseCost(price.costType, price.cost, "main_menu") && window) window->UnlockSlotsByPurchase();
    }
}

}  // namespace tarnholt
