#pragma once

#include "core/definitions/custom_dictionary.h"
#include "core/enums.h"
#include "engine/scene/component.h"
#include "ui/theme/spot.h"

namespace tarnholt {

class ResourceItemCtrl;

/// A row of reward chips, which shrinks when there are more than it has room for.
class RewardRow : public Component {
public:
    /// The spot's height is that of the chips.
    static RewardRow& AddTo(GameObject& parent, const Theme::Spot& spot, Vec2 alignment = Anchor::CENTER);

    void Clear();
    void Add(const RewardTable& rewards);
    /// What winning that campaign mission pays now, and its gifts while it has not been won.
    void ShowMission(int mission, Data::LocationType locationType);
    /// The first chip of that item, or null.
    ResourceItemCtrl* FindChip(int itemId) const;

private:
    void Arrange() override;

    GameObject* _chips = nullptr;
};

}  // namespace tarnholt
