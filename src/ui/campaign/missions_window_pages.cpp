#include <array>

#include "battle/controller/scene_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/layout.h"
#include "ui/campaign/boss_item_ctrl.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/campaign_set_item_ctrl.h"
#include "ui/campaign/location_item_ctrl.h"
#include "ui/campaign/missions_window_ctrl.h"

namespace tarnholt {
namespace {

using Data::LocationType;
using Data::MissionType;
namespace LocationIDs = Data::LocationIDs;

constexpr std::array LOCATION_TILES{LocationIDs::LOCATION_1, LocationIDs::LOCATION_2, LocationIDs::LOCATION_3,
                                    LocationIDs::LOCATION_4};
constexpr float TILE_GAP = 20;
/// Below the rows, for the details of the selected mission.
constexpr float DETAILS_HEIGHT = 60;
constexpr float BOSS_CARD_SCALE = 0.8f;

/// The second and third locations are sections of the first one's page.
int PageOf(int locationId) {
    return std::ranges::count(LOCATION_TILES, locationId) ? locationId : LocationIDs::LOCATION_1;
}

}  // namespace

void MissionsWindowCtrl::RenderPage(bool allowLockedLocation) {
    const bool isCampaign = selectedMissionType == MissionType::CAMPAIGN;
    const bool showsTiles = isCampaign && onLocationsMode;
    const bool showsMissions = isCampaign && !onLocationsMode;
    const bool showsBosses = selectedMissionType == MissionType::BOSSES;

    TopContainer->SetActive(!onLocationsMode);
    Tabs->TabComponentCtrl::SelectTab(static_cast<int>(selectedMissionType));
    LocationsHeading->SetActive(showsTiles);
    BottomContainer->SetActive(showsMissions);
    FinishButton->SetActive(showsMissions && __Config::IsDevelopment());
    BossHint->SetActive(showsBosses);
    ComingSoonLabel->SetActive(selectedMissionType == MissionType::CHALLENGES);
    for (GameObject* panel : {UnlockOptionPanel, ColdWarBeginsPanel, IntenseWorldWarPanel}) panel->SetActive(false);

    DataList->Clear();
    DataList->Object().scale = Vec2(showsBosses ? BOSS_CARD_SCALE : 1);
    DataListLayoutComponent->padding = showsTiles ? Insets::All(TILE_GAP) : Insets{.bottom = DETAILS_HEIGHT};
    DataListLayoutComponent->spacing = showsTiles ? TILE_GAP : 0;

    if (showsTiles) _RenderLocations();
    if (showsBosses) _RenderBosses();
    if (showsMissions) {
        LocalStore& store = *LocalStore::instance;
        if (!allowLockedLocation && !store.IsLocationUnlocked(store.selectedLocation())) {
            store.SetSelectedLocation(LocationIDs::LOCATION_1);
        }
        _RenderCampaign(PageOf(store.selectedLocation()));
    }
    FocusToItem(showsMissions ? selectedItem.Get() : nullptr);
    // The selection may be the same as before while its rewards are now those of a replay.
    LoadMissionDetails();
}

void MissionsWindowCtrl::_RenderLocations() {
    DataListComponentOptions tiles({"LocationItem", LocationItemCtrl::Build});
    for (const int locationId : LOCATION_TILES) tiles.Add(locationId);
    DataList->SetData(tiles);
}

void MissionsWindowCtrl::_RenderBosses() {
    DataListComponentOptions cards({"BossItem", BossItemCtrl::Build});
    for (const int bossId : Items::instance->GetCatalog(Data::CatalogIDs::BOSSES)) cards.Add(bossId);
    DataList->SetData(cards);
}

void MissionsWindowCtrl::_RenderCampaign(int locationId) {
    const Data::LocationItemData* location = Items::instance->GetLocationItem(locationId);
    if (!location) return;
    _AddSection(location->locationType, nullptr);
    if (locationId == LocationIDs::LOCATION_1) {
        if (Campaign::IsUnlocked(LocationType::COLDWAR)) _AddSection(LocationType::COLDWAR, ColdWarBeginsPanel);
        if (Campaign::IsUnlocked(LocationType::INTENSE_WAR))
            _AddSection(LocationType::INTENSE_WAR, IntenseWorldWarPanel);
    }
    if (LocalStore::instance->IsLocationUnlocked(locationId)) return;
    UnlockOptionPanel->SetActive(true);
    Utils::ChangeText(UnlockText, std::to_string(location->unlockRank));
    UnlockCostResourceItem->SetData(
        {location->cost.costType, location->cost.cost,
         SceneController::instance->IsCostAvailable(location->cost.costType, location->cost.cost)});
}

void MissionsWindowCtrl::_AddSection(LocationType locationType, GameObject* heading) {
    const Data::LocationItemData* location = Items::instance->GetLocationItem(locationType);
    if (!location) return;
    if (heading) {
        heading->SetActive(true);
        heading->SetAsLastSibling();
    }
    DataListComponentOptions sets({"CampaignSetItem", CampaignSetItemCtrl::Build});
    for (int set = Campaign::SetOf(location->startMisison); set <= Campaign::SetOf(location->endMission); ++set) {
        sets.Add<CampaignSetItemOptions>(set).locationType = locationType;
    }
    DataList->SetData(sets);
    for (const auto& set : sets.list) DataList->GetItem(set->id)->Object().SetAsLastSibling();
}

}  // namespace tarnholt
