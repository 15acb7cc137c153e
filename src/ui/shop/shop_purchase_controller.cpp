/*
 * Takes an offer from tap to payment in two separate steps. Buy only opens the confirmation window
 * and charges nothing; FinishBuy takes the cost and then grants what the offer holds. Both look
 * the offer up by its id.
 */
#include "ui/shop/shop_purchase_controller.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/startup/main.h"
#include "engine/scene/scene_manager.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_window_ctrl.h"

namespace tarnholt {

void ShopPurchaseController::OnCreate() {
    instance = this;
    // Static values outlive the windows. A count left over from a shop that never ran Close would
    // keep ReleaseBattle from resuming the next battle.
    ShopWindowCtrl::internalWindowCount = 0;
    ShopWindowCtrl::isopen = false;
}

void ShopPurchaseController::Buy(int shopItemId) {
    AppOpenAdsController::canShowAd = false;
    UIController::instance->ShowPurchaseItemWindow(shopItemId);
}

void ShopPurchaseController::FinishBuy(int shopItemId) {
    const Data::ShopItemData* offer = Items::instance->GetShopItem(shopItemId);
    if (!offer || SceneManager::instance->ActiveName() != Main::MAIN_SCENE) return;
    SceneController& scene = *SceneController::instance;
    // A refused payment ends the sale here, so tracking and grants must stay below this line.
    if (!scene.UseCost(offer->cost.costType, offer->cost.cost, "main_menu")) return;
    if (!offer->analyticsEventName.empty()) AnalyticsController::Track(offer->analyticsEventName);

    if (!offer->rewards.empty()) scene.AddToEarnedRewards(offer->rewards);
    if (!offer->gifts.empty()) scene.AddToEarnedGifts(offer->gifts);
    // Runs once, after both rewards and gifts have been added, and not at all if there were
    // neither.
    if (!offer->rewards.empty() || !offer->gifts.empty()) scene.CheckAndUpdateEarnedRewards();

    const RewardTable& linked = offer->linkedRewardItems;
    // A match also proves that the table is not empty, so pair 0 can be read. Only that first pair
    // is granted.
    if (std::ranges::any_of(Data::CrateIDs::ALL, [&linked](int crateId) { return linked.Contains(crateId); })) {
        scene.GrantCrates(linked.PairAt(0).key, linked.PairAt(0).value);
    }
}

}  // namespace tarnholt
