/*
 * Builds one stretch of the campaign map and fills it with ten mission signs. SetData turns the
 * set's number into mission numbers, hands them to the list and then refreshes the signs. Refresh
 * can be called again by itself to update them after progress or selection changes.
 */
#include "ui/campaign/campaign_set_item_ctrl.h"

#include "core/utils/scene_utils.h"
#include "ui/campaign/campaign_art.h"
#include "ui/campaign/campaign_item_ctrl.h"
#include "ui/campaign/campaign_rules.h"
#include "ui/campaign/map_row_fit.h"
#include "ui/campaign/name_plate_pin.h"

namespace tarnholt {

using namespace Theme;

CampaignSetItemCtrl& CampaignSetItemCtrl::Build(GameObject& root) {
    auto& set = root.Add<CampaignSetItemCtrl>();
    root.size.x = Campaign::MISSIONS_PER_SET * CampaignItemCtrl::WIDTH;
    root.Add<MapRowFit>();
    set.BG = &Campaign::AddPicture(root, "BG", Fill());
    GameObject& plate = AddPlate(root, "NamePlate", TopLeft(10, 10, 0, 0), Palette::CHARCOAL.WithAlpha(0.8f)).Object();
    set.NameText = &AddText(plate, "NameText", Fill(), {}, HEADING.Sized(16));
    // The plate starts with no size and takes it from the label, plus this padding.
    plate.Add<LabelFit>(*set.NameText, Vec2{12, 4});
    plate.Add<NamePlatePin>(10);

    GameObject& road = AddRow(root, "Missions", Fill(), 0, Anchor::BOTTOM);
    // The signs' trails and posts reach below their items, so the row is raised to keep them on
    // the picture.
    road.Get<StackLayout>()->padding.bottom = 30;
    set.DataList = &road.Add<DataListComponentCtrl>();
    return set;
}

void CampaignSetItemCtrl::SetData(const UIBehaviourOptions& data) {
    const auto& set = dynamic_cast<const CampaignSetItemOptions&>(data);
    DataListComponentOptions missions({"CampaignItem", CampaignItemCtrl::Build});
    for (int step = 1; step <= Campaign::MISSIONS_PER_SET; ++step) {
        // Set 2 holds missions 21 to 30, the reverse of Campaign::SetOf.
        missions.Add<CampaignItemOptions>(set.id * Campaign::MISSIONS_PER_SET + step).locationType = set.locationType;
    }
    DataList->SetData(missions);
    BG->sprite = Campaign::SetPicture(set.id);
    Utils::ChangeText(NameText, Campaign::SetName(set.id));
    // The signs must exist by now; this also lets the next mission select itself.
    Refresh();
}

void CampaignSetItemCtrl::Refresh() {
    for (const auto& [mission, row] : DataList->items) DataList->GetItem<CampaignItemCtrl>(mission)->Refresh();
}

}  // namespace tarnholt
