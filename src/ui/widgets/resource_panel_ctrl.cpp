#include "ui/widgets/resource_panel_ctrl.h"

#include <fmt/core.h>

#include "battle/controller/scene_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/ui/label.h"
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "ui/widgets/count_down_timer_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"

namespace tarnholt {
namespace {

using namespace Data::ResourceIDs;

constexpr int DEVELOPER_MONEY = 50;
constexpr int DEVELOPER_FUEL = 2;
constexpr int DEVELOPER_POINTS = 10;

/// The full shop has no way back into a battle.
bool LeadsToShop() { return MainMenuWindowCtrl::IsShopUnlocked() && !SceneController::instance->IsWarRunning(); }

float Share(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0; }

}  // namespace

float RankProgress(int xp, int reachedXp, int nextXp) {
    // In doubles, since the thresholds may lie anywhere an int does.
    return Share(static_cast<double>(xp) - reachedXp, static_cast<double>(nextXp) - reachedXp);
}

void ResourcePanelCtrl::OnStart() {
    if (!SceneController::instance || !UIController::instance) return;
    Refresh();
    if (Signal<>* changed = _ChangeEvent()) changed->Connect(this, &ResourcePanelCtrl::Refresh);
    if (resourceItemId == FUEL) fuelResourceInstance = this;
    _subscribed = true;
}

void ResourcePanelCtrl::OnEnable() {
    if (_subscribed) Refresh();
}

// The refill starts and stops after the change of fuel has been announced. Whether the panel leads to the shop changes
// with no event of the panel's own (a battle begins or ends, a win opens the shop), and a panel of the chrome stays
// enabled from one window to the next, so the "+" is checked here, to be the same on every visit.
void ResourcePanelCtrl::LateUpdate() {
    if (!_subscribed) return;
    if (Timer && Timer->Object().IsActiveSelf() != SceneController::instance->fuelRefilling()) Refresh();
    _ShowPlusMark();
}

void ResourcePanelCtrl::_ShowPlusMark() {
    const bool shown = __Config::IsDevelopment() || LeadsToShop();
    if (PlusMark && PlusMark->IsActiveSelf() != shown) PlusMark->SetActive(shown);
}

Signal<>* ResourcePanelCtrl::_ChangeEvent() const {
    switch (resourceItemId) {
        case CASH: return &LocalStore::instance->OnChangeCashCountEvent;
        case COINS: return &LocalStore::instance->OnChangeCoinCountEvent;
        case FUEL: return &LocalStore::instance->OnChangeFuelCountEvent;
        case XP: return &LocalStore::instance->OnChangeXPCountEvent;
        case COURAGE: return &SceneController::instance->OnChangeCouragePointsCountEvent;
        case RAGE: return &SceneController::instance->OnChangeRagePointsEvent;
        default: return nullptr;
    }
}

void ResourcePanelCtrl::Refresh() {
    float value = 0;
    switch (resourceItemId) {
        case COINS: _SetCount(LocalStore::instance->coinCount()); break;
        case CASH: _SetCount(LocalStore::instance->cashCount()); break;
        case COURAGE: value = _ShowBattlePoints(SceneController::instance->currentCouragePoints()); break;
        case RAGE: value = _ShowBattlePoints(SceneController::instance->currentRagePoints()); break;
        case XP: value = _ShowXp(); break;
        case FUEL: value = _ShowFuel(); break;
    }
    if (Progress) Progress->SetProgress(value);
    _ShowPlusMark();
}

void ResourcePanelCtrl::_SetCount(int count) { CountText->SetText(std::to_string(count)); }

float ResourcePanelCtrl::_ShowBattlePoints(int count) {
    _SetCount(count);
    const Data::ResourceItemData* resource = Items::instance->GetResourceItem(resourceItemId);
    return resource ? Share(count, resource->max) : 0;
}

float ResourcePanelCtrl::_ShowXp() {
    const int xp = LocalStore::instance->xp();
    const int rank = Items::instance->GetPlayerRankFromXP(xp);
    const Data::PlayerLevelItemData* reached = Items::instance->GetPlayerLevelItem(rank);
    const Data::PlayerLevelItemData* next = Items::instance->GetPlayerLevelItem(rank + 1);
    if (!reached || !next) {
        _SetCount(xp);
        return 1;
    }
    CountText->SetText(fmt::format("{}/{}", xp, next->requiredXP));
    return RankProgress(xp, reached->requiredXP, next->requiredXP);
}

float ResourcePanelCtrl::_ShowFuel() {
    const Data::ResourceItemData* fuel = Items::instance->GetResourceItem(FUEL);
    if (!fuel) return 0;
    const int count = LocalStore::instance->fuelCount();
    CountText->SetText(fmt::format("{}/{}", count, fuel->max));

    const bool refilling = SceneController::instance->fuelRefilling();
    const int period = ToInt(fuel->productionTime);
    if (Timer) Timer->Object().SetActive(refilling);
    if (Timer && refilling && period > 0)
        Timer->SetTime(period - LocalStore::instance->GetFuelProductionTime() % period);
    return Share(count, fuel->max);
}

void ResourcePanelCtrl::OnClickThis() {
    switch (resourceItemId) {
        case COINS: return OnClickCoinResourcePanel();
        case CASH: return OnClickCashResourcePanel();
        case FUEL: return OnClickFuelResourcePanel();
        case COURAGE: return OnClickCourageResourcePanel();
        case RAGE: return OnClickRageResourcePanel();
    }
}

void ResourcePanelCtrl::OnClickCoinResourcePanel() {
    LocalStore& store = *LocalStore::instance;
    __Config::IsDevelopment() ? store.SetCoinCount(SaturatingAdd(store.coinCount(), DEVELOPER_MONEY))
                              : _ShowShopWindow();
}

void ResourcePanelCtrl::OnClickCashResourcePanel() {
    LocalStore& store = *LocalStore::instance;
    __Config::IsDevelopment() ? store.SetCashCount(SaturatingAdd(store.cashCount(), DEVELOPER_MONEY))
                              : _ShowShopWindow();
}

void ResourcePanelCtrl::OnClickFuelResourcePanel() {
    LocalStore& store = *LocalStore::instance;
    __Config::IsDevelopment() ? store.SetFuelCount(SaturatingAdd(store.fuelCount(), DEVELOPER_FUEL))
                              : _ShowShopWindow();
}

void ResourcePanelCtrl::OnClickCourageResourcePanel() {
    SceneController& battle = *SceneController::instance;
    if (__Config::IsDevelopment()) battle.SetCurrentCouragePoints(battle.currentCouragePoints() + DEVELOPER_POINTS);
}

void ResourcePanelCtrl::OnClickRageResourcePanel() {
    SceneController& battle = *SceneController::instance;
    if (__Config::IsDevelopment()) battle.SetCurrentRagePoints(battle.currentRagePoints() + DEVELOPER_POINTS);
}

void ResourcePanelCtrl::_ShowShopWindow() {
    if (!LeadsToShop() || UIController::instance->RefreshShopWindow()) return;
    WindowController::instance->CloseAllWindows();
    if (MainMenuWindowCtrl::instance) {
        MainMenuWindowCtrl::instance->OnClickShopButton();
    } else {
        UIController::instance->ShowShopWindow(-1, "main_menu");
    }
}

}  // namespace tarnholt
