/*
 * Shows one unit in the deck editor, either in the deck row or among the choices. SetData stores
 * the id and type and calls Refresh, which draws the card and works out the tick from the stored
 * deck. Clicks go to the DeckWindowCtrl above, which decides what they mean.
 */
#include "ui/army/deck_unit_item_ctrl.h"

#include <algorithm>

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/slot_item_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/theme/controls.h"
#include "ui/widgets/card_view.h"

namespace tarnholt {

DeckUnitItemCtrl& DeckUnitItemCtrl::Build(GameObject& root) {
    auto& cell = Theme::Sized(SlotItemCtrl::SIZE.x, SlotItemCtrl::SIZE.y).ApplyTo(root).Add<DeckUnitItemCtrl>();
    cell.Card = &Theme::MakeCard(root);
    cell.BG = cell.Card->Control->OnClick(cell, &DeckUnitItemCtrl::OnClickThis).Face;
    cell.ToggleGraphic = &AddTick(*cell.Card);
    return cell;
}

void DeckUnitItemCtrl::SetData(const UIBehaviourOptions& data) {
    const auto& options = dynamic_cast<const DeckUnitItemOptions&>(data);
    itemId = options.id;
    type = options.type;
    Card->Control->interactable = options.interactable;
    Refresh();
}

void DeckUnitItemCtrl::Refresh() {
    // Only an EMPTY cell with the id -1 hides its face. One with another id keeps the card but
    // loses its thumbnail below.
    BG->SetActive(type != Type::EMPTY || itemId != -1);
    itemData = Items::instance->GetSceneItemById(itemId);
    if (itemData) {
        ShowUnit(*Card, *itemData);
        ShowProgress(*Card, itemId, type == Type::UNIT_ITEM);
    }
    Card->Thumb->SetEnabled(type != Type::EMPTY);
    // Only choices are ticked. Cells of the deck row are in the deck by definition, so a tick
    // there would tell nothing.
    SetSelected(type == Type::DECK_ITEM && std::ranges::count(LocalStore::instance->GetDeck(), itemId) > 0);
}

void DeckUnitItemCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    ToggleGraphic->SetActive(isTrue);
    Card->SetSelected(isTrue);
}

void DeckUnitItemCtrl::OnClickThis() {
    if (auto* window = Object().GetInParent<DeckWindowCtrl>()) window->OnClickItem(*this);
}

}  // namespace tarnholt
