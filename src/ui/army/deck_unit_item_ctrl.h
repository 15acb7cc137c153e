#pragma once

#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class CardView;

namespace Data {
struct SceneItemData;
}

/// A unit's card in the deck editor.
class DeckUnitItemCtrl : public UIBehaviour {
public:
    /// A UNIT_ITEM stands in the deck row; a DECK_ITEM is one of the choices in the two lists.
    enum class Type { UNIT_ITEM, DECK_ITEM, EMPTY };

    static DeckUnitItemCtrl& Build(GameObject& root);

    CardView* Card = nullptr;
    GameObject* BG = nullptr;
    GameObject* ToggleGraphic = nullptr;

    int itemId = -1;
    Type type = Type::EMPTY;
    bool isSelected = false;
    const Data::SceneItemData* itemData = nullptr;

    /// Takes DeckUnitItemOptions.
    void SetData(const UIBehaviourOptions& data) override;
    void Refresh();
    void SetSelected(bool isTrue);
    void OnClickThis();
};

struct DeckUnitItemOptions : UIBehaviourOptions {
    DeckUnitItemCtrl::Type type = DeckUnitItemCtrl::Type::UNIT_ITEM;
    bool interactable = true;
};

}  // namespace tarnholt
