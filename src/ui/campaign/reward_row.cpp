/*
 * Keeps reward chips in an inner strip that grows with them, while the row itself keeps the size
 * of its spot. Arrange scales the strip down when it is wider than the row.
 */
#include "ui/campaign/reward_row.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/ui/layout.h"
#include "ui/theme/elements.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {

RewardRow& RewardRow::AddTo(GameObject& parent, const Theme::Spot& spot, Vec2 alignment) {
    RewardRow& row = Theme::AddGroup(parent, "RewardsPanel", spot).Add<RewardRow>();
    row._chips = &row.Object().AddChild("Chips").SpanHeight(alignment.x, 0, 0);
    row._chips->Add<StackLayout>(StackLayout::Axis::ROW, 5).fitWidth = true;
    return row;
}

void RewardRow::Clear() {
    for (const auto& chip : _chips->Children()) {
        // Destroyed chips can linger among the children, so they are hidden at once, and FindChip
        // passes over them.
        chip->SetActive(false);
        chip->Destroy();
    }
}

void RewardRow::Add(const RewardTable& rewards) {
    for (const auto& [itemId, count] : rewards) Theme::AddRewardChip(*_chips, itemId, count, Object().Size().y);
}

void RewardRow::ShowMission(int mission, Data::LocationType locationType) {
    Clear();
    Add(Items::instance->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN));
    const Data::MissionItemData* record = Items::instance->GetMissionItem(mission);
    // Mission 5 shows its gifts at 4 wins, but no longer at 5.
    if (record && LocalStore::instance->GetWins(locationType) < mission) Add(record->gifts);
}

ResourceItemCtrl* RewardRow::FindChip(int itemId) const {
    for (ResourceItemCtrl* chip : _chips->GetAllInChildren<ResourceItemCtrl>()) {
        if (chip->data.itemId == itemId && !chip->Object().IsBeingDestroyed()) return chip;
    }
    return nullptr;
}

void RewardRow::Arrange() {
    const float room = Object().Size().x;
    // Chips 500 wide in a room of 400 get 0.8; narrower strips keep their size.
    _chips->scale = Vec2(_chips->size.x > room ? room / _chips->size.x : 1);
}

}  // namespace tarnholt
