/*
 * Builds and drives one mission sign on the campaign map. SetData stores the mission and its
 * location, and Refresh then derives the look from the player's wins and the map's selection.
 * Clicks go to the map that holds the sign, which keeps the selected item. Refresh can make the
 * same call itself, so the next mission is selected without a click.
 */
#include "ui/campaign/campaign_item_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

using namespace Theme;

constexpr Color OUT_OF_REACH{0.5f, 0.5f, 0.5f, 1};
constexpr Color SELECTED{1, 0.61f, 0, 1};
constexpr float SELECTED_SCALE = 1.5f;

GameObject& AddBobbingArrow(GameObject& face) {
    GameObject& holder = AddGroup(face, "IndicatorArrow", Bottom(0, 62, 30, 30));
    GameObject& arrow = AddImage(holder, "Arrow", Fill(), "campaign/map_pointer").Object();
    // The height is 0 at both ends of the loop and 7 in the middle (28 * 0.5 * 0.5), so the arrow
    // bobs without a jump.
    MakeLoop(arrow, 0.7f, [&arrow](float share) { arrow.position.y = 28 * share * (1 - share); });
    return holder;
}

}  // namespace

CampaignItemCtrl& CampaignItemCtrl::Build(GameObject& root) {
    auto& item = root.Add<CampaignItemCtrl>();
    root.size = {WIDTH, 64};
    // Centred on the item's left edge, the trail bridges the gap to the sign before it.
    item.HorizontalLineLeft =
        &AddImage(root, "HorizontalLineLeft", Bottom(-WIDTH / 2, -12, 44, 12), "campaign/map_trail");
    GameObject& face = *MakeButton(root).OnClick(item, &CampaignItemCtrl::OnClickThis).Face;
    item.VerticalLineImage = &AddImage(face, "VerticalLineImage", Bottom(0, -14, 24, 40), "campaign/map_post");
    item.TopPanelImage = &AddImage(face, "TopPanelImage", Bottom(0, 0, 40, 31), "campaign/map_sign");
    // Scaling works from the pivot, so a selected sign grows upwards from its post.
    item.TopPanelImage->Object().pivot = Anchor::BOTTOM;
    item.TopPanelImage->Object().position.y = 14;
    item.MissionText =
        &AddVerbatim(item.TopPanelImage->Object(), "MissionText", Fill(8, 2, 8, 4), {}, NUMBER.Sized(18));
    item.IndicatorArrow = &AddBobbingArrow(face);
    return item;
}

void CampaignItemCtrl::SetData(const UIBehaviourOptions& data) {
    mission = data.id;
    locationType = dynamic_cast<const CampaignItemOptions&>(data).locationType;
    MissionText->SetText(std::to_string(mission));
}

void CampaignItemCtrl::Refresh() {
    MissionsWindowCtrl* map = _Map();
    // The order matters: this colours all parts, and SetSelected then overrides the sign and post
    // of a reachable mission.
    SetActive(IsReachable());
    HorizontalLineLeft->Object().SetActive(mission > 1);
    SetSelected(map && map->selectedItem.Get() == this);
    if (map && _IsNextToPlay()) map->OnClickMissionItem(*this);
}

// Tints the sign and hides nothing; a mission out of reach stays visible in grey.
void CampaignItemCtrl::SetActive(bool isTrue) {
    const Color color = isTrue ? WHITE : OUT_OF_REACH;
    MissionText->color = color;
    for (Image* part : {TopPanelImage, VerticalLineImage, HorizontalLineLeft}) part->color = color;
}

void CampaignItemCtrl::SetSelected(bool isTrue) {
    TopPanelImage->Object().scale = Vec2(isTrue ? SELECTED_SCALE : 1);
    if (IsReachable()) TopPanelImage->color = VerticalLineImage->color = isTrue ? SELECTED : WHITE;
    IndicatorArrow->SetActive(isTrue);
}

void CampaignItemCtrl::OnClickThis() {
    if (MissionsWindowCtrl* map = _Map()) map->OnClickMissionItem(*this);
}

bool CampaignItemCtrl::IsReachable() const { return Campaign::IsReachable(mission, locationType); }

MissionsWindowCtrl* CampaignItemCtrl::_Map() const { return Object().GetInParent<MissionsWindowCtrl>(); }

bool CampaignItemCtrl::_IsNextToPlay() const {
    const Data::LocationItemData* location = Items::instance->GetLocationItem(LocalStore::instance->selectedLocation());
    if (!location || location->locationType != locationType) return false;
    const int wins = LocalStore::instance->GetWins(locationType);
    // The clamp keeps the choice inside the location. For missions 11 to 20, no wins give 11, 14
    // wins give 15, and 20 wins stay at 20.
    return mission == std::clamp(wins + 1, location->startMisison, location->endMission);
}

}  // namespace tarnholt
