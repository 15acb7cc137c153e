#include "drive/autoplay/test_player.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "drive/driver.h"
#include "drive/stress/soundness.h"
#include "drive/visible.h"
#include "ui/campaign/campaign_item_ctrl.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/framework/window_controller.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr double LOOK_PAUSE = 0.3;
/// Long enough for a window on its way in or out.
constexpr double SETTLING = 1.5;
constexpr double COLLECTING = 20;
/// A day of play is this many battles; then the player comes back the next day for the calendar's reward.
constexpr int BATTLES_A_DAY = 12;
constexpr double DAY = 24 * 3600;
/// Fuel is waited for in steps of this many seconds of the wall clock.
constexpr double FUEL_WAIT = 600;
constexpr int MOST_BOSS_FIGHTS = 5;
constexpr int COINS_PER_CASH = 50;
/// A new kind of unit that costs no more than this many upgrades is saved for.
constexpr int SAVING_UPGRADES = 4;

bool IsOpen(const std::string& window) {
    return WindowController::instance && WindowController::instance->FindOpenWindow(window);
}

const Data::LocationItemData* LocationOf(int mission) {
    for (const auto& location : Items::instance->GetAllLocationItems()) {
        if (mission >= location.startMisison && mission <= location.endMission) return &location;
    }
    return nullptr;
}

/// The second and third locations are sections of the first one's page of the map.
int PageOf(const Data::LocationItemData& location) {
    using namespace Data::LocationIDs;
    return location.itemId == COLDWAR || location.itemId == INTENSE_WAR ? LOCATION_1 : location.itemId;
}

/// What a price is worth in coins, at the rate at which the shop sells coins for cash.
int CoinsOf(const Data::CostData& price) {
    return price.costType == Data::ResourceIDs::CASH ? price.cost * COINS_PER_CASH : price.cost;
}

bool CanAfford(const Data::CostData& cost) {
    return cost.Exists() && SceneController::instance->IsCostAvailable(cost.costType, cost.cost);
}

}  // namespace

bool IsTappable(const std::string& name) {
    const auto found = FindVisible(name);
    return !found.empty() && TapPoint(*found.front());
}

int TestPlayer::NextMission() {
    const LocalStore& store = *LocalStore::instance;
    for (const auto& location : Items::instance->GetAllLocationItems()) {
        const int wins = store.GetWins(location.locationType);
        if (wins < location.endMission) return std::max(wins + 1, location.startMisison);
    }
    return Items::instance->missionsCount + 1;
}

void TestPlayer::Act() {
    // The game is still loading.
    if (!WindowController::instance || !SceneController::instance) return _driver.Wait(LOOK_PAUSE);
    const bool inBattle = IsInBattle();
    if (inBattle && !_wasInBattle) {
        ++_battles;
        _battleSeconds = 0;
        _boostersTried.clear();
        _waitingForUnitSince = 0;
        _coming.reset();
        _comingAt = _nextLookAt = 0;
        _lastWasPan = false;
        std::ranges::fill(_trenchFilledSince, 0);
        _menusDone = false;
    }
    _wasInBattle = inBattle;
    try {
        _Respond(inBattle);
    } catch (const DriveFailure&) {
        // A control went away between the look and the tap: the next look will see what came instead.
        _driver.Wait(LOOK_PAUSE);
    }
}

void TestPlayer::_Respond(bool inBattle) {
    if (_Dismiss() || _FollowLesson()) return _driver.Wait(LOOK_PAUSE);
    if (inBattle) return _Fight();
    if (IsHome() || IsOpen("TroopsWindow")) return _Manage();
    // Any other window is left for the main menu.
    if (!_TapIfShown("HomeButton") && !_TapIfShown("CloseButton")) _driver.Wait(LOOK_PAUSE);
}

bool TestPlayer::_TapIfShown(const std::string& name) {
    if (!IsTappable(name)) return false;
    _driver.Tap(name);
    return true;
}

/// What stands between the player and the next choice: results, new ranks, crates and messages.
bool TestPlayer::_Dismiss() {
    // A crate opened from the rewards waits for its own taps before the rewards can go on.
    if (_TapIfShown("CrateOpenWindow/CrateButton") || _TapIfShown("CrateOpenWindow/CollectButton")) return true;
    if (IsOpen("CollectRewardsWindow")) {
        _driver.WaitUntil([] { return !IsOpen("CollectRewardsWindow"); }, COLLECTING);
        return true;
    }
    if (IsOpen("ResultWindow")) {
        _wasBeaten = IsTappable("ResultWindow/UpgradeButton");
        // After a defeat the player goes home to think it over; the next attempt starts from the map.
        return _TapIfShown("ResultWindow/OKButton") || _TapIfShown("ResultWindow/NextButton") ||
               (_JudgesWell() && _TapIfShown("ResultWindow/UpgradeButton")) || _TapIfShown("ResultWindow/RetryButton");
    }
    for (const char* name : {"NewRankWindow/OKButton", "ContinueButton", "CollectButton", "CrateButton",
                             "InternalPurchaseWindow/CloseButton", "PurchaseItemWindow/CloseButton"}) {
        if (_TapIfShown(name)) return true;
    }
    return false;
}

/// In a lesson outside the battle only one button reacts, and the arrow points at it.
bool TestPlayer::_FollowLesson() {
    const DefaultButtonCtrl* only = DefaultButtonCtrl::filter.Get();
    if (!only || !only->Object().IsActiveInHierarchy()) return false;
    if (const auto pixel = TapPoint(only->Object())) {
        _driver.Tap(*pixel);
        return true;
    }
    return false;
}

void TestPlayer::_Manage() {
    // A lesson is about to take the menu over.
    if (IsTappable("TutorialArrow")) return _driver.Wait(LOOK_PAUSE);
    if (_battles >= (_daysPlayed + 1) * BATTLES_A_DAY) {
        ++_daysPlayed;
        _driver.SkipClock(DAY);
    }
    if (_ClaimDailyReward()) return;
    // One purchase at a time, so that whatever it brings up is seen to first.
    if (_JudgesWell() && !_menusDone && (IsOpen("TroopsWindow") || IsTappable("TroopsButton"))) {
        if (_Recruit() || _CompleteDeck() || _Upgrade() || _UpgradeBooster()) return;
        _menusDone = true;
    }
    if (IsOpen("TroopsWindow")) return _driver.Tap("HomeButton");
    if (_WaitForFuel()) return;
    if (_JudgesWell() && _FightBoss()) return;
    _PlayMission();
}

bool TestPlayer::_ClaimDailyReward() {
    if (LocalStore::instance->GetDailyRewardReadyForCollect() == -1 || !IsTappable("DailyRewardsButton")) return false;
    _driver.Tap("DailyRewardsButton");
    _driver.Wait(SETTLING);
    if (IsTappable("ClaimButton")) _driver.Tap("ClaimButton");
    _driver.Wait(SETTLING);
    return true;
}

bool TestPlayer::_Recruit() {
    for (const int unit : Items::instance->GetHiringAvailableUnits()) {
        const Data::SceneItemData* item = Items::instance->GetSceneItemById(unit);
        if (!item || !CanAfford(item->hireCost)) continue;
        if (!IsOpen("TroopsWindow")) _driver.Tap("TroopsButton");
        _driver.Tap("UnitItemButton_" + std::to_string(unit));
        _driver.Tap("ActionButton");
        _driver.Wait(SETTLING);
        return true;
    }
    return false;
}

/// A new hire joins the deck by itself while there is room; later ones take the place of the cheapest hire in it.
/// Riflemen and grenades always stay.
bool TestPlayer::_CompleteDeck() {
    LocalStore& store = *LocalStore::instance;
    const std::vector<int> deck = store.GetDeck();
    const auto priceOf = [](int unit) { return CoinsOf(Items::instance->GetSceneItemById(unit)->hireCost); };
    std::optional<int> newest;
    for (const int unit : Items::instance->GetRecruitableUnits()) {
        const bool isOut = store.IsTroopHired(unit) && store.IsTroopUnlocked(unit) && !std::ranges::count(deck, unit);
        if (isOut && (!newest || priceOf(unit) > priceOf(*newest))) newest = unit;
    }
    if (!newest || _deckRefused.contains(*newest)) return false;
    std::optional<int> cheapest;
    for (const int unit : deck) {
        if (unit == Data::SceneItemIDs::SOLDIER || unit == Data::SceneItemIDs::GRANADE) continue;
        if (!cheapest || priceOf(unit) < priceOf(*cheapest)) cheapest = unit;
    }
    // Tried once: a unit that the deck refuses is not tried again.
    _deckRefused.insert(*newest);
    if (!cheapest || priceOf(*cheapest) >= priceOf(*newest)) return false;
    if (!IsOpen("TroopsWindow")) _driver.Tap("TroopsButton");
    _driver.Tap("DeckButton");
    if (std::ssize(deck) >= Items::instance->troopsSlots) {
        _driver.Tap("TroopsDataList/DeckContentItem_" + std::to_string(*cheapest) + "/RemoveButton");
    }
    _driver.Tap("UnitsItemsDataList/DeckContentItem_" + std::to_string(*newest));
    _driver.Wait(LOOK_PAUSE);
    _driver.Tap("TroopsWindow/TroopsButton");
    return true;
}

/// The cheapest upgrade of a unit in the deck, so that the whole deck grows together.
bool TestPlayer::_Upgrade() {
    LocalStore& store = *LocalStore::instance;
    const std::vector<int> deck = store.GetDeck();
    std::optional<int> lowest;
    for (const int unit : Items::instance->GetUpgradeAvailableUnits()) {
        if (!store.IsTroopHired(unit) || !std::ranges::count(deck, unit)) continue;
        if (!lowest || store.GetItemLevel(unit) < store.GetItemLevel(*lowest)) lowest = unit;
    }
    if (!lowest) return false;
    const int level = store.GetItemLevel(*lowest);
    const Data::CostData& price = Items::instance->GetUnitLevelItem(level + 1)->cost;
    if (!CanAfford(price) || _IsSavingForHire(price.cost)) return false;
    if (!IsOpen("TroopsWindow")) _driver.Tap("TroopsButton");
    _driver.Tap("UnitItemButton_" + std::to_string(*lowest));
    _driver.Tap("ActionButton");
    _driver.Wait(SETTLING);
    return true;
}

/// Once every unit in the deck is at its top level, the coins go into the boosters, the lowest first.
bool TestPlayer::_UpgradeBooster() {
    LocalStore& store = *LocalStore::instance;
    const std::vector<int> recruitable = Items::instance->GetRecruitableUnits();
    for (const int unit : store.GetDeck()) {
        const bool grows = std::ranges::count(recruitable, unit) > 0;
        if (grows && Items::instance->GetUnitLevelItem(store.GetItemLevel(unit) + 1)) return false;
    }
    const auto nextLevel = [&store](int booster) {
        return Utils::GetBoosterLevelItem(booster, store.GetBoosterLevel(booster) + 1);
    };
    std::optional<int> lowest;
    for (const int booster : Items::instance->GetCatalog(Data::CatalogIDs::BOOSTERS)) {
        if (!nextLevel(booster)) continue;
        if (!lowest || store.GetBoosterLevel(booster) < store.GetBoosterLevel(*lowest)) lowest = booster;
    }
    if (!lowest || !CanAfford(nextLevel(*lowest)->cost)) return false;
    if (!IsOpen("TroopsWindow")) _driver.Tap("TroopsButton");
    _driver.Tap("BoostersButton");
    _driver.Tap("UnitItemButton_" + std::to_string(*lowest));
    _driver.Tap("ActionButton");
    _driver.Wait(SETTLING);
    // Back to the troops, where the other purchases are made.
    _driver.Tap("TroopsWindow/TroopsButton");
    return true;
}

/// The good player saves for a new kind of unit rather than upgrade, while it costs no more than a few upgrades, unless
/// it has just been beaten.
bool TestPlayer::_IsSavingForHire(int upgradePrice) const {
    if (!_JudgesWell() || _wasBeaten) return false;
    for (const int unit : Items::instance->GetHiringAvailableUnits()) {
        const Data::CostData& hire = Items::instance->GetSceneItemById(unit)->hireCost;
        if (hire.costType == Data::ResourceIDs::COINS && hire.cost <= SAVING_UPGRADES * upgradePrice) return true;
    }
    return false;
}

bool TestPlayer::_WaitForFuel() {
    if (LocalStore::instance->fuelCount() >= Items::instance->missionCost) return false;
    _driver.SkipClock(FUEL_WAIT);
    _driver.Wait(1);
    return true;
}

/// Each boss is fought once its first level opens, until it is beaten.
bool TestPlayer::_FightBoss() {
    for (const auto& boss : Items::instance->GetAllBossItems()) {
        const int level = LocalStore::instance->GetBossLevel(boss.itemId);
        const Data::UnitLevelItemData* next = Items::instance->GetBossLevelItem(level);
        const bool isFirst = next == Items::instance->GetBossLevelItem(1) || level == 0;
        if (!next || !isFirst || LocalStore::instance->currentRank() < boss.levelUnlocks.Get(next->itemId)) continue;
        if (++_bossFights[boss.itemId] > MOST_BOSS_FIGHTS) continue;
        _driver.Tap("MissionsButton");
        _driver.Tap("BossesTab");
        const std::string fight = "BossItem_" + std::to_string(boss.itemId) + "/FightButton";
        _driver.WaitUntil([&] { return !FindShown(fight).empty(); }, SETTLING);
        _driver.Tap(fight);
        _driver.Wait(SETTLING);
        return true;
    }
    return false;
}

void TestPlayer::_PlayMission() {
    const int mission = NextMission();
    _driver.Tap("MissionsButton");
    _driver.WaitUntil([] { return IsOpen("MissionsWindow"); }, SETTLING);
    if (!_ChooseMission(mission)) return;
    _driver.WaitUntil([] { return IsTappable("MissionsWindow/PlayButton"); }, COLLECTING);
    _driver.Tap("MissionsWindow/PlayButton");
    _driver.Wait(SETTLING);
}

bool TestPlayer::_ChooseMission(int mission) {
    const MissionsWindowCtrl* map = MissionsWindowCtrl::instance.Get();
    if (IsTappable("CampaignTab")) _driver.Tap("CampaignTab");
    if (map->selectedItem && map->selectedItem->mission == mission) return true;
    const std::string row = "CampaignItem_" + std::to_string(mission);
    if (FindShown(row).empty()) {
        const Data::LocationItemData* location = LocationOf(mission);
        if (!location) return false;
        _driver.Tap("LocationsButton");
        _driver.Tap("LocationItem_" + std::to_string(PageOf(*location)));
        _driver.Wait(SETTLING);
    }
    _driver.Tap(row);
    _driver.Wait(LOOK_PAUSE);
    if (!Campaign::IsUnlocked(LocationOf(mission)->locationType) && IsTappable("UnlockNowButton")) {
        const Data::LocationItemData* location = LocationOf(mission);
        if (CanAfford(location->cost)) _driver.Tap("UnlockNowButton");
    }
    return map->selectedItem && map->selectedItem->mission == mission;
}

}  // namespace tarnholt
