/*
 * Checks and takes payments, and refills courage during a battle. Coins, cash and fuel are kept in
 * the local store, courage and rage in the controller, whose setters raise an event so that
 * displays can follow. UseCost is the common way to pay: it either takes the whole price or takes
 * nothing and reports the shortage, which may lead the player to a shop window.
 */
#include "battle/controller/battle_resources.h"
#include "battle/controller/scene_controller.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"

namespace tarnholt {

using namespace Data::ResourceIDs;

namespace {

constexpr int COIN_SHOP_SET = 286;
constexpr int FUEL_SHOP_SET = 298;
constexpr float MESSAGE_TIME = 2;

}  // namespace

void SceneController::SetCurrentCouragePoints(int value) {
    _currentCouragePoints = value;
    OnChangeCouragePointsCountEvent.Raise();
}

void SceneController::SetCurrentRagePoints(int value) {
    _currentRagePoints = value;
    OnChangeRagePointsEvent.Raise();
}

// Fuel falls under the default and gives false, however much there is; UseCost tests it
// separately.
bool SceneController::IsCostAvailable(int costType, int cost) const {
    switch (costType) {
        case COINS: return LocalStore::instance->coinCount() >= cost;
        case CASH: return LocalStore::instance->cashCount() >= cost;
        case COURAGE: return _currentCouragePoints >= cost;
        case RAGE: return _currentRagePoints >= cost;
        default: return false;
    }
}

// With 10 coins, a price of 10 is paid and leaves 0, and a price of 11 changes nothing and returns
// false. A resource type that is not known here also returns false.
bool SceneController::UseCost(int costType, int cost, const std::string& fromWindow) {
    LocalStore& store = *LocalStore::instance;
    const bool isCovered = costType == FUEL ? store.fuelCount() >= cost : IsCostAvailable(costType, cost);
    if (!isCovered) {
        _ReportShortage(costType, fromWindow);
        return false;
    }
    switch (costType) {
        case COINS: store.SetCoinCount(store.coinCount() - cost); break;
        case CASH: store.SetCashCount(store.cashCount() - cost); break;
        case RAGE: SetCurrentRagePoints(_currentRagePoints - cost); break;
        case COURAGE:
            SetCurrentCouragePoints(_currentCouragePoints - cost);
            // Courage alone counts as expense; InitLoadMission sets the sum back to 0.
            totalExpense += cost;
            break;
        case FUEL:
            store.SetFuelCount(store.fuelCount() - cost);
            // This must follow the payment, because it does nothing while the tank is full. With a
            // maximum of 10, going from 13 to 11 starts no production, and going from 10 to 8
            // does.
            StartRefillFuel();
            break;
    }
    return true;
}

bool SceneController::_UseBattleCost(const Data::CostData& cost) {
    return UseCost(cost.costType, cost.cost, "main_menu");
}

// A shortage of cash, courage or rage is passed over in silence. Fuel shows a message and, like
// coins, may open a shop.
void SceneController::_ReportShortage(int costType, const std::string& fromWindow) {
    if (costType == FUEL) Screens().ShowMessageWindow("Not enough Fuel!", MESSAGE_TIME);
    if ((costType == FUEL || costType == COINS) && _GotoShopWindowNeeded()) {
        _GotoShopWindow(costType == FUEL ? FUEL_SHOP_SET : COIN_SHOP_SET, fromWindow);
    }
}

bool SceneController::_GotoShopWindowNeeded() { return warStarted || Screens().IsSpendingWindowOpen(); }

// During a war the shop always opens inside the battle. Outside one, the small troops window leads
// to the full shop; failing that, the flag keeps its last value.
void SceneController::_GotoShopWindow(int focus, const std::string& fromWindow) {
    if (warStarted) {
        internalShopWindowNeeded = true;
    } else if (Screens().IsTroopsWindowMiniOpen()) {
        internalShopWindowNeeded = false;
    }
    // If the internal window was open and is closed here, it opens again with the new focus,
    // whatever was decided above.
    if (Screens().CloseInternalPurchaseWindow()) internalShopWindowNeeded = true;

    if (internalShopWindowNeeded) {
        Screens().ShowInternalPurchaseWindow({focus});
    } else {
        Screens().ShowShopWindow(focus, fromWindow);
    }
}

// The old timer is stopped first, so that a second call does not leave two of them paying courage.
void SceneController::StartRefillMoney() {
    StopRefillMoney();
    _refillTimer = InvokeRepeating(0, Resource(COURAGE).productionTime, [this] { _RefillMoney(); });
}

void SceneController::StopRefillMoney() { _refillTimer.Stop(); }

// A rate of 3 pays 6 while the booster is active. The buttons are refreshed afterwards because an
// item may have become affordable.
void SceneController::_RefillMoney() {
    const int amount = Resource(COURAGE).productionRate * (isProduction2XBoosterPackActive ? 2 : 1);
    SetCurrentCouragePoints(AddUpToMax(COURAGE, _currentCouragePoints, amount));
    Hud().RefreshItemButtons();
}

}  // namespace tarnholt
