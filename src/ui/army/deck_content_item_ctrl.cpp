/*
 * Builds and fills the cards that show the deck and the units outside it. Build makes every part
 * once, and SetData then shows or hides parts by the cell's type, so one template serves all the
 * types. Clicks are passed to the DeckContentsCtrl above the cell, except in the lobby, where they
 * open the small troops window. ShowDeck fills a list with such cells from the stored deck.
 */
#include "ui/army/deck_content_item_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "ui/army/deck_contents_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"
#include "ui/widgets/card_view.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

constexpr float UNUSABLE_OPACITY = 0.5f;

}  // namespace

DeckContentItemCtrl& DeckContentItemCtrl::Build(GameObject& root) {
    using namespace Theme;
    auto& cell = Sized(90, 78).ApplyTo(root).Add<DeckContentItemCtrl>();
    cell.EmptyPanel = &AddVacancy(root, "EmptyPanel");
    cell.Card = &MakeCard(root);
    cell.Card->Control->OnClick(cell, &DeckContentItemCtrl::OnClickThis);
    cell.ToggleGraphic = &AddTick(*cell.Card);

    GameObject& face = *cell.Card->Control->Face;
    cell.PricePanel = &AddGroup(cell.Card->CaptionPlate->Object(), "PricePanel");
    cell.PriceIcon = &AddImage(*cell.PricePanel, "PriceIcon", Center(-13, 1, 20, 20));
    cell.PriceText = &AddVerbatim(*cell.PricePanel, "PriceText", Center(14, 0, 30, 19), "", INK_LABEL.Left());
    cell.DragNDropPanel = &AddImage(face, "DragNDropPanel", TopLeft(1, 1, 20, 20), "army/drag").Object();

    DefaultButtonCtrl& remove = MakeButton(AddGroup(root, "RemoveButton", TopRight(-3, -3, 28, 28)));
    AddImage(*remove.Face, "Icon", Fill(), "army/remove");
    cell.RemoveButton = &remove.OnClick(cell, &DeckContentItemCtrl::OnClickRemoveButton).Object();
    return cell;
}

void DeckContentItemCtrl::SetData(const UIBehaviourOptions& data) {
    const auto& options = dynamic_cast<const DeckContentItemOptions&>(data);
    itemId = options.id;
    type = options.type;
    // Empty cells carry made-up ids, so these are not looked up. From here on a null itemData
    // decides the look, which means that an id without a unit also appears as a vacancy.
    itemData = type == Type::EMPTY ? nullptr : Items::instance->GetSceneItemById(itemId);

    EmptyPanel->SetActive(!itemData);
    Card->Control->Face->SetActive(itemData);
    Card->Control->interactable = itemData && options.interactable;
    RemoveButton->SetActive(type == Type::DECK_ITEM);
    // A locked unit is dimmed as well as unclickable.
    Object().alpha = options.interactable ? 1 : UNUSABLE_OPACITY;
    // The calls below read the unit's data, so an empty cell must leave here.
    if (!itemData) return;

    ShowUnit(*Card, *itemData);
    ShowProgress(*Card, itemId, type == Type::DECK_ITEM_FOR_LOBBY_WINDOW);
    _ShowPrice();
}

// Needs itemData to be set. The price lies on the caption plate, so caption and price are shown in
// turn, never together.
void DeckContentItemCtrl::_ShowPrice() {
    PricePanel->SetActive(type == Type::UNIT_ITEM);
    Card->Caption->Object().SetActive(type != Type::UNIT_ITEM);
    DragNDropPanel->SetActive(type == Type::UNIT_ITEM && itemData->dragAndDrop);
    PriceIcon->sprite = ResourceItemCtrl::IconOf(itemData->cost.costType);
    PriceText->SetText(std::to_string(itemData->cost.cost));
    PriceText->color = UIController::instance->GetResourceColor(itemData->cost.costType);
}

void DeckContentItemCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    ToggleGraphic->SetActive(isTrue);
}

void DeckContentItemCtrl::OnClickThis() {
    if (type == Type::DECK_ITEM_FOR_LOBBY_WINDOW) return UIController::instance->ShowTroopsWindowMini(itemId);
    // The cell holds no pointer to its owner but searches its parents, so it does nothing when
    // placed outside a deck tab.
    if (auto* contents = Object().GetInParent<DeckContentsCtrl>()) contents->OnClickUnitItem(itemId);
}

void DeckContentItemCtrl::OnClickRemoveButton() {
    if (auto* contents = Object().GetInParent<DeckContentsCtrl>()) contents->OnClickRemoveUnitItem(itemId);
}

void ShowDeck(DataListComponentCtrl& list, const RowTemplate& cellTemplate, DeckContentItemCtrl::Type type) {
    // Must run before the deck is read, since the next line takes a copy that would miss a change
    // made later.
    KeepDeckManned();
    const std::vector<int> deck = LocalStore::instance->GetDeck();
    DataListComponentOptions rows(cellTemplate);
    for (const int id : deck) {
        if (id != Data::SceneItemIDs::MASK) rows.Add<DeckContentItemOptions>(id).type = type;
    }
    // The signed size matters: a deck larger than the slot count gives a negative number and no
    // empty cells. With 5 slots and a deck of 3, two cells are added, with ids 0 and -1.
    for (int vacancy = 0; vacancy < Items::instance->troopsSlots - std::ssize(deck); ++vacancy) {
        rows.Add<DeckContentItemOptions>(-vacancy).type = DeckContentItemCtrl::Type::EMPTY;
    }
    ShowOnly(list, rows);
}

}  // namespace tarnholt
