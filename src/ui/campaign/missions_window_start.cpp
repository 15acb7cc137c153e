#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/platform/log.h"
#include "services/ads/ad_controller.h"
#include "services/ads/mediation_controller.h"
#include "ui/campaign/campaign_item_ctrl.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/widgets/default_button_ctrl.h"

namespace tarnholt {
namespace {

constexpr float LOCKED_MESSAGE_TIME = 2;

}  // namespace

void MissionsWindowCtrl::RefreshPlayButton() {
    PlayButton->SetInteractable(!Campaign::IsStartBlocked());
    TeamButton->SetActive(_CouldStartSelected());
}

bool MissionsWindowCtrl::_CouldStartSelected() const {
    return selectedItem && selectedItem->IsReachable() && !Campaign::IsStartBlocked() &&
           Campaign::IsUnlocked(selectedItem->locationType);
}

bool MissionsWindowCtrl::_CheckStart() const {
    if (!selectedItem || !selectedItem->IsReachable() || Campaign::IsStartBlocked()) return false;
    if (Campaign::IsUnlocked(selectedItem->locationType)) return true;
    UIController::instance->ShowMessageWindow("Location Locked!", LOCKED_MESSAGE_TIME);
    return false;
}

void MissionsWindowCtrl::OnClickPlayButton() {
    ShopWindowCtrl::isopen = true;
    if (!_CheckStart()) return;
    SceneController::instance->internalShopWindowNeeded = true;
    if (Campaign::PayFuel()) _StartMission(selectedItem->mission, selectedItem->locationType);
}

void MissionsWindowCtrl::onclikvidoebutton() {
    SceneController::instance->internalShopWindowNeeded = true;
    Log::Info("shopcheck:onclikvidoebutton{}", SceneController::instance->internalShopWindowNeeded);
    if (!_CheckStart()) return;
    ShopWindowCtrl::isopen = true;
    if (!MediationController::instance->IsRewardedAdReady() || !Campaign::PayFuel()) return;
    AdController::instance->ShowRewardAd(
        [map = Handle(this), mission = selectedItem->mission, locationType = selectedItem->locationType] {
            if (!map) return;
            SceneController::instance->isextraplay = true;
            map->_StartMission(mission, locationType);
        },
        "Mission Window");
}

void MissionsWindowCtrl::_StartMission(int mission, Data::LocationType locationType) {
    Close();
    SceneController::instance->LoadCampaign(mission);
    LocalStore::instance->SetSelectedLocation(Items::instance->GetLocationItem(locationType)->itemId);
}

void MissionsWindowCtrl::OnClickTeamButton() {
    if (!_CouldStartSelected()) return;
    UIController::instance->ShowCampaignLobbyWindow(selectedItem->mission, selectedItem->locationType);
}

void MissionsWindowCtrl::OnClickFinishButton() {
    if (selectedMissionType != Data::MissionType::CAMPAIGN || !selectedItem) return;
    const Items& items = *Items::instance;
    LocalStore& store = *LocalStore::instance;
    const int last = selectedItem->mission;
    const int wins = store.GetWins(selectedItem->locationType);
    if (wins >= last) return;

    const float multiplier = items.GetGameConfig("GET_REWARD_BY_AD_MULTIPLYER").value_or(1);
    for (int mission = wins + 1; mission <= last; ++mission) {
        RewardTable rewards = items.GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN);
        if (const int* coins = rewards.Find(Data::ResourceIDs::COINS)) {
            rewards.Set(Data::ResourceIDs::COINS, ToInt(multiplier * static_cast<float>(*coins)));
        }
        SceneController::instance->AddToEarnedRewards(rewards);
        store.SetWins(selectedItem->locationType, mission);
    }
    if (const Data::TutorialItemData* lesson = items.GetTutorialItem(last)) store.MarkTutorialAsPlayed(lesson->itemId);
    SceneController::instance->CheckAndUpdateEarnedRewards();
    Close();
    UIController::instance->ShowMissionsWindow();
}

}  // namespace tarnholt
