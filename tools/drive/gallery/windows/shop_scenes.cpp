#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "ui/shop/shop_ids.h"
#include "ui/shop/shop_window_ctrl.h"

namespace tarnholt {
namespace {

auto ShopAt(int setId, bool withVideo = false) {
    return [=](Driver& driver) {
        MainMenuWindowCtrl::instance->Close();
        ShopWindowCtrl::isopen = withVideo;
        UIController::instance->ShowShopWindow(setId, "main_menu");
        driver.Wait(0.3);
    };
}

auto Confirming(int offerId) {
    return [=](Driver& driver) {
        driver.Tap("ShopButton");
        UIController::instance->ShowPurchaseItemWindow(offerId);
    };
}

void OfferFuel(Driver&) {
    ShopWindowCtrl::isopen = true;
    UIController::instance->ShowInternalPurchaseWindow({ShopSetIDs::FUEL});
}

void OfferBoostersInBattle(Driver& driver) {
    EnterBattle(driver, 12);
    UIController::instance->ShowInternalPurchaseWindow({ShopSetIDs::BUNDLES, ShopSetIDs::BOOSTERS});
}

}  // namespace

WindowScenes ShopScenes() {
    return {
        {"shop_fuel", ShopAt(ShopSetIDs::FUEL, true)},
        {"shop_video",
         [](Driver& driver) {
             ShopAt(ShopSetIDs::FUEL, true)(driver);
             driver.Tap("video");
             driver.Wait(0.3);
         }},
        {"shop_crates", ShopAt(ShopSetIDs::CRATES), {{"cash_count", 25}}},
        {"shop_coins", ShopAt(ShopSetIDs::COINS)},
        {"shop_boosters", ShopAt(ShopSetIDs::BOOSTERS)},
        {"shop_popup", OfferFuel},
        {"shop_in_battle", OfferBoostersInBattle},
        {"shop_purchase_bundle", Confirming(3511)},
        {"shop_purchase_crate", Confirming(283), {{"cash_count", 100}}},
    };
}

}  // namespace tarnholt
