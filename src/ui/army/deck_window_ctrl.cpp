/*
 * Runs the deck editor that is shown before a mission. SetOptions stores the slot count and the
 * mission and then draws four parts: two lists of choices, the slots with their offers, and the
 * deck row. A click on a choice changes the deck in LocalStore and redraws the deck row from it.
 * The battle and back buttons both close this window before they lead on.
 */
#include "ui/army/deck_window_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "engine/ui/layout.h"
#include "services/ads/mediation_controller.h"
#include "ui/army/deck_unit_item_ctrl.h"
#include "ui/army/slot_item_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

constexpr float MESSAGE_TIME = 2;

}  // namespace

void DeckWindowCtrl::SetOptions(WindowOptions newOptions) {
    instance = this;
    // Read before Refresh, since the rows below take their width from it.
    _slotCount = Items::instance->troopsSlots;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    MediationController::instance->HideBannerAd();
    // Options of another kind leave the mission and location as they were.
    if (const auto* deck = OptionsAs<DeckWindowOptions>()) {
        _selectedMission = deck->mission;
        _selectedLocationType = deck->locationType;
    }
    BattleCostItem->SetData({Data::ResourceIDs::FUEL, Items::instance->missionCost});
    Refresh();
}

// An empty deck would spend fuel on a battle with nobody to send.
void DeckWindowCtrl::Close() {
    KeepDeckManned();
    ClosableWindowCtrl::Close();
}

void DeckWindowCtrl::Refresh() {
    RenderUnitItems();
    RenderSupportUnitItems();
    RenderSlotItems();
    RenderDeckItems();
}

void DeckWindowCtrl::RenderUnitItems() {
    _RenderChoices(*TroopsDataList, Items::instance->GetRecruitableUnits(), false);
}

void DeckWindowCtrl::RenderSupportUnitItems() {
    _RenderChoices(*SupportUnitsDataList, Items::instance->GetCatalog(Data::CatalogIDs::TROOPS), true);
}

// Both lists share this filter: dragAndDrop picks the support units for one list and keeps them
// out of the other.
void DeckWindowCtrl::_RenderChoices(DataListComponentCtrl& list, const std::vector<int>& units, bool dragAndDrop) {
    DataListComponentOptions rows(DeckUnitItem);
    for (const int id : units) {
        const Data::SceneItemData* unit = Items::instance->GetSceneItemById(id);
        if (unit && unit->dragAndDrop == dragAndDrop)
            rows.Add<DeckUnitItemOptions>(id).type = DeckUnitItemCtrl::Type::DECK_ITEM;
    }
    ShowOnly(list, rows);
}

void DeckWindowCtrl::RenderSlotItems() {
    const auto addSlot = [this](DataListComponentOptions& rows) -> SlotItemOptions& {
        // The size is read before the row is added, so ids run 0, 1, 2 within each list and begin
        // at 0 again for the offers.
        auto& slot = rows.Add<SlotItemOptions>(static_cast<int>(rows.list.size()));
        slot.mission = _selectedMission;
        return slot;
    };
    DataListComponentOptions slots(SlotItem);
    for (int slot = 0; slot < _slotCount; ++slot) addSlot(slots);
    _SizeToSlots(*SlotItemsPanel);
    ShowOnly(*SlotItemsPanel, slots);

    DataListComponentOptions offers(SlotItem);
    // An offer disappears once its flag is set, so this list holds two cells at most and may be
    // empty.
    if (!SceneController::instance->slotUnlockedByAds) addSlot(offers).isPurchaseByAdsItem = true;
    if (!SceneController::instance->slotUnlockedByPurchase) addSlot(offers).isPurchaseByCoinItem = true;
    _SizeToSlots(*SlotPurchaseItemsPanel);
    ShowOnly(*SlotPurchaseItemsPanel, offers);
}

void DeckWindowCtrl::RenderDeckItems() {
    DataListComponentOptions rows(DeckUnitItem);
    for (const int id : LocalStore::instance->GetDeck()) rows.Add<DeckUnitItemOptions>(id);
    _SizeToSlots(*DeckDataList);
    ShowOnly(*DeckDataList, rows);
}

// The slots, the offers and the deck row get the same width, using the gap of the slot row, which
// must therefore have a StackLayout.
void DeckWindowCtrl::_SizeToSlots(DataListComponentCtrl& row) const {
    const float gap = SlotItemsPanel->Object().Get<StackLayout>()->spacing;
    // There is one gap fewer than there are slots. With cells 90 wide, a gap of 10 and 4 slots,
    // the width is 100 * 4 - 10 = 390.
    row.Object().size.x = (SlotItemCtrl::SIZE.x + gap) * static_cast<float>(_slotCount) - gap;
}

void DeckWindowCtrl::OnClickItem(DeckUnitItemCtrl& cell) {
    LocalStore& store = *LocalStore::instance;
    const bool isChoice = cell.type != DeckUnitItemCtrl::Type::UNIT_ITEM;
    // Comes before the check for hiring, so a locked unit gets the message and not the troops
    // window.
    if (isChoice && Utils::IsItemLocked(cell.itemId))
        return UIController::instance->ShowMessageWindow("Locked!", MESSAGE_TIME);
    // A cell of the deck row opens the unit's window; it does not take the unit out of the deck.
    if (!isChoice || !store.IsTroopHired(cell.itemId)) return UIController::instance->ShowTroopsWindowMini(cell.itemId);

    // A ticked cell skips AddToDeck and goes on to the removal. A refused add goes there too, and
    // the tick changes only when the store reports success.
    if (!cell.isSelected && store.AddToDeck(cell.itemId)) {
        cell.SetSelected(true);
    } else if (store.RemoveFromDeck(cell.itemId)) {
        cell.SetSelected(false);
    }
    // The clicked cell has already set its own tick, so the lists of choices need no redraw.
    RenderDeckItems();
}

void DeckWindowCtrl::OnClickBattleButton() {
    SceneController& game = *SceneController::instance;
    // Paying comes first: if the fuel cannot be used, the window stays open and no battle is
    // loaded.
    if (!game.UseCost(Data::ResourceIDs::FUEL, Items::instance->missionCost, "main_menu")) return;
    // Close also runs KeepDeckManned, so it has to come before the campaign is loaded.
    Close();
    game.LoadCampaign(_selectedMission);
}

void DeckWindowCtrl::OnClickBackButton() {
    // The mission and location are read after this call, so the window object must outlive its own
    // closing.
    Close();
    UIController::instance->ShowMissionsWindow();
    UIController::instance->ShowCampaignLobbyWindow(_selectedMission, _selectedLocationType);
}

void DeckWindowCtrl::UnlockSlotsByAds() {
    SceneController::instance->slotUnlockedByAds = true;
    // Reads the flag that was just set, and so draws the offers without the one for ads.
    RenderSlotItems();
    RenderDeckItems();
}

void DeckWindowCtrl::UnlockSlotsByPurchase() {
    SceneController::instance->slotUnlockedByPurchase = true;
    RenderSlotItems();
    RenderDeckItems();
}

}  // namespace tarnholt
