#pragma once

#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class GridLayout;
class Label;

/// One shelf of the shop: the offers of one catalog under its name.
class ShopSetItemCtrl : public UIBehaviour {
public:
    static constexpr float WIDTH = 592;
    /// With one row of offers.
    static constexpr float HEIGHT = 208;

    static ShopSetItemCtrl& Build(GameObject& root);

    int listId = 0;
    RowTemplate ShopItem;
    Label* TitleText = nullptr;
    DataListComponentCtrl* DataList = nullptr;
    GridLayout* Grid = nullptr;

    void SetData(const UIBehaviourOptions& data) override;
    void Refresh();

private:
    RowTemplate _ChooseTemplate(const std::vector<int>& offerIds) const;
    void _FitTo(Vec2 tileSize, int tileCount);

    /// As the template made it; the grid resizes the tiles.
    Vec2 _tileSize{};
};

}  // namespace tarnholt
