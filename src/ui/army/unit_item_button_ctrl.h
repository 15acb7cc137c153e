#pragma once

#include "ui/army/units_stats_component_ctrl.h"

namespace tarnholt {

class CardView;

struct UnitItemButtonOptions : UIBehaviourOptions {
    bool selected = false;
    UnitsStatsComponentCtrl::Type type = UnitsStatsComponentCtrl::Type::TROOP;
};

/// The card of a troop, a truck or a booster in the row of a stats panel.
class UnitItemButtonCtrl : public UIBehaviour {
public:
    static UnitItemButtonCtrl& Build(GameObject& root);

    CardView* Card = nullptr;

    int itemId = -1;
    bool selected = false;
    bool isLocked = false;
    UnitsStatsComponentCtrl::Type type = UnitsStatsComponentCtrl::Type::TROOP;

    /// Takes UnitItemButtonOptions.
    void SetData(const UIBehaviourOptions& data) override;
    void Refresh();
    void OnClickThis();

private:
    Handle<UnitsStatsComponentCtrl> _parent;
};

}  // namespace tarnholt
