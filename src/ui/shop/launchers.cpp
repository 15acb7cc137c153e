/*
 * Opens, closes and refreshes the two forms of the shop and the purchase window, finding open
 * windows by their template names. The full shop and the popup share ShopWindowCtrl but are shown
 * under different names, so both can be looked up separately. ShowPurchaseItemWindow is the gate
 * to a purchase: it checks the price first and turns a shortage into an offer or a message.
 */
#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/purchase_item_window_ctrl.h"
#include "ui/shop/shop_ids.h"
#include "ui/shop/shop_item_ctrl.h"
#include "ui/shop/shop_window_ctrl.h"

namespace tarnholt {
namespace {

constexpr const char* SHOP = "ShopWindow";
constexpr const char* POPUP_SHOP = "InternalPurchaseWindow";
constexpr float MESSAGE_TIME = 2;

// Null if nothing is open under that name, and also if the window there is not a shop.
ShopWindowCtrl* FindOpenShop(std::string_view templateName) {
    return dynamic_cast<ShopWindowCtrl*>(WindowController::instance->FindOpenWindow(templateName));
}

// Tells whether there was a window to close; after Close the pointer is only compared with null.
bool CloseIfOpen(std::string_view templateName) {
    ClosableWindowCtrl* window = WindowController::instance->FindOpenWindow(templateName);
    if (window) window->Close();
    return window;
}

void ReportShortage(UIController& ui, int costType) {
    const auto leadTo = [&ui](int setId, const char* message) {
        // With the popup open, the player is led to the set that sells what is missing: too few
        // coins reopen it with ShopSetIDs::COINS alone. Otherwise a message has to do. Cash has no
        // such set here and always gets the message.
        FindOpenShop(POPUP_SHOP) ? ui.ShowInternalPurchaseWindow({setId}) : ui.ShowMessageWindow(message, MESSAGE_TIME);
    };
    switch (costType) {
        case Data::ResourceIDs::COINS: leadTo(ShopSetIDs::COINS, "Not enough Coins!"); break;
        case Data::ResourceIDs::FUEL: leadTo(ShopSetIDs::FUEL, "Not enough Fuel!"); break;
        case Data::ResourceIDs::CASH: ui.ShowMessageWindow("Not enough Cash!", MESSAGE_TIME); break;
    }
}

}  // namespace

void UIController::ShowShopWindow(int focusItemId, const std::string& fromWindow) {
    auto options = MakeOptions<ShopWindowOptions>(Show::BG | Show::NAVIGATION | Show::RESOURCES, "shop_window");
    options->focusItemId = focusItemId;
    options->fromWindow = fromWindow;
    for (const char* name :
         {"TroopsWindow", "TroopsWindowMini", "MissionsWindow", "TruckWindow", "CampaignLobbyWindow"}) {
        CloseIfOpen(name);
    }
    // An open deck window overrides the fromWindow that was passed in. This must come before
    // _Show, which receives the options.
    if (CloseIfOpen("DeckWindow")) options->fromWindow = "deck_window";
    _Show({SHOP, ShopWindowCtrl::Build}, options);
}

void UIController::ShowInternalPurchaseWindow(const std::vector<int>& includedShopSets) {
    auto options = MakeOptions<ShopWindowOptions>(Show::OVER | Show::POPUP);
    options->includedShopSets = includedShopSets;
    _Show({POPUP_SHOP, ShopWindowCtrl::BuildPopup}, options);
    // The message that tells of the shortage comes first, and would be buried.
    if (auto* message = WindowController::instance->FindOpenWindow("MessageWindow"))
        message->Object().SetAsLastSibling();
}

bool UIController::CloseInternalPurchaseWindow() { return CloseIfOpen(POPUP_SHOP); }

void UIController::ShowPurchaseItemWindow(int shopItemId) {
    const Data::ShopItemData* offer = Items::instance->GetShopItem(shopItemId);
    // An unknown id ends the call without a message.
    if (!offer) return;
    // Checked before the window opens, so the player is not asked to confirm a price they cannot
    // pay.
    if (!SceneController::instance->IsCostAvailable(offer->cost.costType, offer->cost.cost)) {
        ReportShortage(*this, offer->cost.costType);
        return;
    }
    auto options = MakeOptions<PurchaseItemWindowOptions>(Show::OVER | Show::POPUP | Show::RESOURCES);
    options->shopItemId = shopItemId;
    _Show({"PurchaseItemWindow", PurchaseItemWindowCtrl::Build}, options);
}

bool UIController::RefreshShopWindow() {
    // The popup has precedence, and only one shop is refreshed: with both open, the full shop
    // keeps its present content. The result is false when neither is open.
    ShopWindowCtrl* shop = FindOpenShop(POPUP_SHOP);
    if (!shop) shop = FindOpenShop(SHOP);
    if (shop) shop->Refresh();
    return shop;
}

RowTemplate UIController::GetShopItemTemplateByName(std::string_view name) {
    const RowTemplate ShopItemTemplates[] = {{"ShopItem", ShopItemCtrl::Build},
                                             {"ShopItemWide", ShopItemCtrl::BuildWide}};
    for (const RowTemplate& tile : ShopItemTemplates) {
        if (tile.name == name) return tile;
    }
    // An unknown name yields an empty template, which the caller has to expect.
    return {};
}

}  // namespace tarnholt
