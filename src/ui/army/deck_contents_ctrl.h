#pragma once

#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

/// The deck tab of the troops window: the deck in a row, and below it the units that are not in it.
class DeckContentsCtrl : public Component {
public:
    RowTemplate DeckContentItem;
    DataListComponentCtrl* TroopsDataList = nullptr;
    DataListComponentCtrl* UnitsItemsDataList = nullptr;

    void Init();
    void RenderUnitItems();
    void RenderTroops();
    void OnClickUnitItem(int itemId);
    void OnClickRemoveUnitItem(int itemId);

private:
    void OnEnable() override;
};

}  // namespace tarnholt
