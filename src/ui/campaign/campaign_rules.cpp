#include "ui/campaign/campaign_rules.h"

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "ui/campaign/new_rank_window_ctrl.h"
#include "ui/rewards/collect_rewards_window_ctrl.h"

namespace tarnholt::Campaign {

bool IsReachable(int mission, Data::LocationType locationType) {
    if (mission <= LocalStore::instance->GetWins(locationType) + 1) return true;
    const Data::LocationItemData* location = Items::instance->GetLocationItemFromLocationType(locationType);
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

}  // namespace tarnholt::Campaign
