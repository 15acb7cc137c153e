/*
 * Holds the decisions that several campaign windows share, so that they agree on them. The
 * functions keep no state: they read the item catalog, the player's store and the battle
 * controller at each call. The price shown and the fuel taken come from the same catalog value.
 * After a defeat, AvailableReinforcement looks for affordable hires and upgrades, and DefeatHint
 * turns its result into advice.
 */
#include "ui/campaign/campaign_rules.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "ui/campaign/new_rank_window_ctrl.h"
#include "ui/rewards/collect_rewards_window_ctrl.h"

namespace tarnholt::Campaign {

bool IsReachable(int mission, Data::LocationType locationType) {
    // With 4 wins, mission 5 is open and 6 is not.
    if (mission <= LocalStore::instance->GetWins(locationType) + 1) return true;
    const Data::LocationItemData* location = Items::instance->GetLocationItemFromLocationType(locationType);
    // The first mission needs no wins before it. In a location that starts at 11, a player with no
    // wins there can still play 11.
    return location && mission == location->startMisison;
}

bool IsUnlocked(Data::LocationType locationType) {
    const Data::LocationItemData* location = Items::instance->GetLocationItem(locationType);
    return location && LocalStore::instance->IsLocationUnlocked(location->itemId);
}

bool IsStartBlocked() { return CollectRewardsWindowCtrl::instance || NewRankWindowCtrl::instance; }

ResourceItemOptions FuelPrice() { return {Data::ResourceIDs::FUEL, Items::instance->missionCost}; }

bool PayFuel() {
    return SceneController::instance->UseCost(Data::ResourceIDs::FUEL, Items::instance->missionCost, "main_menu");
}

std::string CurrentBattleName() {
    const SceneController& battle = *SceneController::instance;
    const Data::BossItemData* boss =
        battle.IsBossFight() ? Items::instance->GetBossItem(battle.currentMission) : nullptr;
    return boss ? Localize(boss->name) : std::to_string(battle.currentMission);
}

Reinforcement AvailableReinforcement() {
    const Items& items = *Items::instance;
    LocalStore& store = *LocalStore::instance;
    // An entry without a price does not count as affordable.
    const auto canPay = [](const Data::CostData& price) {
        return price.Exists() && SceneController::instance->IsCostAvailable(price.costType, price.cost);
    };
    const std::vector<int> recruits = items.GetHiringAvailableUnits();
    const bool canHire =
        std::ranges::any_of(recruits, [&](int unit) { return canPay(items.GetSceneItemById(unit)->hireCost); });
    const bool canUpgrade = std::ranges::any_of(items.GetUpgradeAvailableUnits(), [&](int unit) {
        // The price is that of the level after the unit's present one. Hires and upgrades are each
        // tested against the full purse: with 100 coins, a hire at 80 and an upgrade at 60 report
        // both, though the player can pay for just one.
        return store.IsTroopHired(unit) && canPay(items.GetUnitLevelItem(store.GetItemLevel(unit) + 1)->cost);
    });
    if (canHire && canUpgrade) return Reinforcement::HIRE_AND_UPGRADE;
    if (canHire) return Reinforcement::HIRE;
    return canUpgrade ? Reinforcement::UPGRADE : Reinforcement::NONE;
}

std::string DefeatHint(Reinforcement reinforcement) {
    switch (reinforcement) {
        case Reinforcement::NONE: return {};
        case Reinforcement::HIRE: return "New troops can be hired. Strengthen your army and try again!";
        case Reinforcement::UPGRADE: return "Your troops can be upgraded. Make them stronger and try again!";
        case Reinforcement::HIRE_AND_UPGRADE:
            return "New troops can be hired and yours upgraded. Strengthen your army and try again!";
    }
    // Reached by no listed value; it gives the function a result on every path.
    return {};
}

}  // namespace tarnholt::Campaign
