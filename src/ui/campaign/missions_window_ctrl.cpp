#include "ui/campaign/missions_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/sound/sound_controller.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/scroll_view.h"
#include "ui/campaign/campaign_item_ctrl.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/campaign_set_item_ctrl.h"
#include "ui/campaign/reward_row.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

/// From the left edge of the scroll view to the row in focus.
constexpr float FOCUS_X = 384;
constexpr float FOCUS_DELAY = 0.1f;

}  // namespace

void MissionTypeTabComponentCtrl::SelectTab(int tabIndex) {
    TabComponentCtrl::SelectTab(tabIndex);
    auto& map = *Object().GetInParent<MissionsWindowCtrl>();
    map.SelectMissionType(static_cast<Data::MissionType>(tabIndex));
    map.RenderPage();
}

void MissionsWindowCtrl::OnCreate() {
    LocalStore::instance->OnLocationUnlockEvent.Connect(this, [this] {
        if (IsOpen()) RenderPage();
    });
}

void MissionsWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    const auto* shown = OptionsAs<MissionsWindowOptions>();
    onLocationsMode = shown && shown->isLocationsMode;
    if (onLocationsMode) selectedMissionType = Data::MissionType::CAMPAIGN;
    instance = this;
    RenderPage(false);
    SoundController::instance->PlayBGMIfNotExists();
}

void MissionsWindowCtrl::SelectMissionType(Data::MissionType missionType) {
    selectedMissionType = missionType;
    SceneController::instance->currentMissionType = missionType;
}

void MissionsWindowCtrl::OnClickLocationItem(int locationId) {
    LocalStore::instance->SetSelectedLocation(locationId);
    onLocationsMode = false;
    RenderPage();
}

void MissionsWindowCtrl::OnClickLocationsButton() {
    onLocationsMode = true;
    selectedMissionType = Data::MissionType::CAMPAIGN;
    RenderPage();
}

void MissionsWindowCtrl::OnClickUnlockNowButton() {
    const Data::LocationItemData* location = Items::instance->GetLocationItem(LocalStore::instance->selectedLocation());
    if (location && SceneController::instance->UseCost(location->cost.costType, location->cost.cost, "main_menu")) {
        LocalStore::instance->UnlockLocation(location->itemId, true);
    }
}

void MissionsWindowCtrl::OnClickMissionItem(CampaignItemCtrl& row) {
    if (selectedItem.Get() == &row) return;
    if (!__Config::IsDevelopment() && !row.IsReachable()) return;
    if (selectedItem) selectedItem->SetSelected(false);
    row.SetSelected(true);
    selectedItem = &row;
    LoadMissionDetails();
}

bool MissionsWindowCtrl::SelectMission(int mission) {
    const auto* set = DataList->GetItem<CampaignSetItemCtrl>(Campaign::SetOf(mission));
    CampaignItemCtrl* row = set ? set->DataList->GetItem<CampaignItemCtrl>(mission) : nullptr;
    if (row) OnClickMissionItem(*row);
    return row && selectedItem.Get() == row;
}

void MissionsWindowCtrl::LoadMissionDetails() {
    if (selectedItem && Items::instance->GetMissionItem(selectedItem->mission)) {
        Utils::ChangeText(MissionText, std::to_string(selectedItem->mission));
        RewardsPanel->ShowMission(selectedItem->mission, selectedItem->locationType);
    }
    PlayButtonResourceItem->SetData(Campaign::FuelPrice());
    RefreshPlayButton();
}

void MissionsWindowCtrl::FocusToItem(CampaignItemCtrl* row) {
    // At once, so that the page never shows in another place, and again when the window has settled.
    _ScrollTo(row);
    _focus.Stop();
    _focus = UIController::instance->Invoke(FOCUS_DELAY, [map = Handle(this), target = Handle(row)] {
        if (map) map->_ScrollTo(target.Get());
    });
}

void MissionsWindowCtrl::_ScrollTo(const CampaignItemCtrl* row) {
    SceneTree::instance->ArrangeLayouts();
    const GameObject& content = ScrollView->Content();
    const auto placeOf = [&](const GameObject& object) {
        return content.LocalToWorld().Inverse().Apply(object.WorldRect().Center()).x - content.LocalRect().min.x;
    };
    ScrollView->ScrollTo(row ? placeOf(row->Object()) - FOCUS_X : 0);
}

}  // namespace tarnholt
