#pragma once

#include "core/enums.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class DeckUnitItemCtrl;
class ResourceItemCtrl;

struct DeckWindowOptions : ClosableWindowOptions {
    int mission = 0;
    Data::LocationType locationType = Data::LocationType::LOCATION_1;
};

/// The deck editor, between the campaign lobby and the battle. It keeps no deck of its own: every change goes to the
/// player store at once.
class DeckWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<DeckWindowCtrl> instance;
    static DeckWindowCtrl& Build(GameObject& root);

    RowTemplate DeckUnitItem;
    RowTemplate SlotItem;
    DataListComponentCtrl* TroopsDataList = nullptr;
    DataListComponentCtrl* SupportUnitsDataList = nullptr;
    // Three rows that lie over each other.
    DataListComponentCtrl* SlotItemsPanel = nullptr;
    DataListComponentCtrl* SlotPurchaseItemsPanel = nullptr;
    DataListComponentCtrl* DeckDataList = nullptr;
    ResourceItemCtrl* BattleCostItem = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void Refresh();
    void RenderUnitItems();
    void RenderSupportUnitItems();
    void RenderSlotItems();
    void RenderDeckItems();

    void OnClickItem(DeckUnitItemCtrl& cell);
    void OnClickBattleButton();
    void OnClickOKButton() { OnClickBackButton(); }
    void OnClickBackButton() override;
    void UnlockSlotsByAds();
    void UnlockSlotsByPurchase();

private:
    void _RenderChoices(DataListComponentCtrl& list, const std::vector<int>& units, bool dragAndDrop);
    void _SizeToSlots(DataListComponentCtrl& row) const;

    int _selectedMission = 0;
    Data::LocationType _selectedLocationType = Data::LocationType::LOCATION_1;
    int _slotCount = 0;
};

}  // namespace tarnholt
