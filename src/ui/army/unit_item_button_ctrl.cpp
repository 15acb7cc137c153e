/*
 * Builds a clickable card and fills it from a row's options, either as a booster or as a unit.
 * SetData stores the options, draws the card and, if the row is marked selected, hands the card to
 * the stats panel among its parents; a click goes to the same panel. The panel in turn calls
 * Refresh to redraw the card from the definitions and the local store.
 */
#include "ui/army/unit_item_button_ctrl.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "core/utils/scene_utils.h"
#include "ui/army/unit_cards.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"
#include "ui/widgets/card_view.h"

namespace tarnholt {

UnitItemButtonCtrl& UnitItemButtonCtrl::Build(GameObject& root) {
    auto& button = Theme::Sized(100, 78).ApplyTo(root).Add<UnitItemButtonCtrl>();
    button.Card = &Theme::MakeCard(root);
    button.Card->Control->OnClick(button, &UnitItemButtonCtrl::OnClickThis);
    return button;
}

void UnitItemButtonCtrl::SetData(const UIBehaviourOptions& data) {
    const auto& options = dynamic_cast<const UnitItemButtonOptions&>(data);
    itemId = options.id;
    selected = options.selected;
    type = options.type;
    _parent = Object().GetInParent<UnitsStatsComponentCtrl>();
    Refresh();
    // Comes last, because the panel reads itemId and type from this card and then redraws it.
    // Without a panel among its parents the card still shows its item.
    if (selected && _parent) _parent->SelectItem(*this);
}

void UnitItemButtonCtrl::Refresh() {
    Card->SetSelected(selected);
    if (type == UnitsStatsComponentCtrl::Type::BOOSTERS) {
        const Data::BoosterPackItemData* booster = Items::instance->GetBoosterPackItem(itemId);
        if (!booster) return;
        Card->Thumb->sprite = UIController::GetSpriteByName(booster->spriteName);
        Utils::ChangeText(Card->Caption, booster->name);
        Card->SetLevel(LocalStore::instance->GetBoosterLevel(itemId));
    } else if (const Data::SceneItemData* unit = Items::instance->GetSceneItemById(itemId)) {
        isLocked = Utils::IsItemLocked(itemId);
        ShowUnit(*Card, *unit);
        ShowProgress(*Card, itemId);
    }
}

void UnitItemButtonCtrl::OnClickThis() {
    if (_parent) _parent->OnClickUnitItemButton(*this);
}

}  // namespace tarnholt
