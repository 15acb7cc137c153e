#pragma once

#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class CardView;
class Image;
class Label;

namespace Data {
struct SceneItemData;
}

/// A unit's card on the deck tab of the troops window, or in the campaign lobby.
class DeckContentItemCtrl : public UIBehaviour {
public:
    enum class Type { UNIT_ITEM, DECK_ITEM, DECK_ITEM_FOR_LOBBY_WINDOW, EMPTY };

    /// The card fills whatever size a grid gives it.
    static DeckContentItemCtrl& Build(GameObject& root);

    CardView* Card = nullptr;
    GameObject* EmptyPanel = nullptr;
    GameObject* PricePanel = nullptr;
    Image* PriceIcon = nullptr;
    Label* PriceText = nullptr;
    GameObject* DragNDropPanel = nullptr;
    GameObject* RemoveButton = nullptr;
    GameObject* ToggleGraphic = nullptr;

    int itemId = -1;
    Type type = Type::EMPTY;
    bool isSelected = false;
    const Data::SceneItemData* itemData = nullptr;

    /// Takes DeckContentItemOptions.
    void SetData(const UIBehaviourOptions& data) override;
    void SetSelected(bool isTrue);
    void OnClickThis();
    void OnClickRemoveButton();

private:
    void _ShowPrice();
};

/// The id is the unit's. Empty cells take 0, -1, -2 and so on.
struct DeckContentItemOptions : UIBehaviourOptions {
    DeckContentItemCtrl::Type type = DeckContentItemCtrl::Type::UNIT_ITEM;
    bool interactable = true;
};

/// Fills a list with the deck, as cells of that type, and with an empty cell for each free slot.
void ShowDeck(DataListComponentCtrl& list, const RowTemplate& cellTemplate, DeckContentItemCtrl::Type type);

}  // namespace tarnholt
