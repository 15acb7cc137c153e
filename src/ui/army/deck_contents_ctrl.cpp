/*
 * Runs the deck tab, where clicks move units between the deck and the reserve. The click handlers
 * change LocalStore and then call Init, which draws both lists anew from the store, so no second
 * copy of the deck has to be kept in step.
 */
#include "ui/army/deck_contents_ctrl.h"

#include <algorithm>

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "ui/army/deck_content_item_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

constexpr float MESSAGE_TIME = 2;

}  // namespace

void DeckContentsCtrl::OnEnable() {
    if (UIController::instance) Init();
}

// The deck comes first, since it may take the soldier out of the reserve.
void DeckContentsCtrl::Init() {
    RenderTroops();
    RenderUnitItems();
}

void DeckContentsCtrl::RenderUnitItems() {
    const std::vector<int> deck = LocalStore::instance->GetDeck();
    DataListComponentOptions rows(DeckContentItem);
    for (const int id : Items::instance->GetRecruitableUnits()) {
        // Units in the deck are left out here, so none appears in both lists. Locked ones stay
        // visible but cannot be clicked.
        if (std::ranges::count(deck, id) == 0)
            rows.Add<DeckContentItemOptions>(id).interactable = !Utils::IsItemLocked(id);
    }
    ShowOnly(*UnitsItemsDataList, rows);
}

void DeckContentsCtrl::RenderTroops() {
    ShowDeck(*TroopsDataList, DeckContentItem, DeckContentItemCtrl::Type::DECK_ITEM);
}

void DeckContentsCtrl::OnClickUnitItem(int itemId) {
    LocalStore& store = *LocalStore::instance;
    // A refusal changes nothing in the store, so the lists are not redrawn.
    if (!store.IsTroopHired(itemId))
        return UIController::instance->ShowMessageWindow("Troop is not hired!", MESSAGE_TIME);
    store.AddToDeck(itemId);
    Init();
}

void DeckContentsCtrl::OnClickRemoveUnitItem(int itemId) {
    LocalStore::instance->RemoveFromDeck(itemId);
    // By way of ShowDeck this also runs KeepDeckManned on the deck that the removal has left.
    Init();
}

}  // namespace tarnholt
