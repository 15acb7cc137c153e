#pragma once

#include "engine/base/color.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Image;
class Label;
class ResourceItemCtrl;

namespace Data {
struct ShopItemData;
}

/// The tile of one offer.
class ShopItemCtrl : public UIBehaviour {
public:
    static constexpr Color CoinColor = Color::Hex(0xe2a43c);
    static constexpr Color FuelColor = Color::Hex(0x58a0a4);
    static constexpr Color CashColor = Color::Hex(0x74a850);
    static constexpr Color CrateColor = Color::Hex(0x7d88b8);

    static ShopItemCtrl& Build(GameObject& root);
    /// For bundles: it also lists what is inside.
    static ShopItemCtrl& BuildWide(GameObject& root);
    /// The colour behind an offer's picture, which tells what it gives.
    static Color ColorOf(const Data::ShopItemData& offer);

    Image* BG = nullptr;
    Label* RewardText = nullptr;
    Label* CenterText = nullptr;
    Image* Thumb = nullptr;
    ResourceItemCtrl* PricePanel = nullptr;
    GameObject* BestDealComponent = nullptr;
    GameObject* OfferPanel = nullptr;
    Label* DiscountText = nullptr;
    /// Null on a narrow tile.
    GameObject* ContentsPanel = nullptr;
    const Data::ShopItemData* shopItemData = nullptr;

    void SetData(const UIBehaviourOptions& data) override;
    void OnClickThis();

private:
    void OnCreate() override;
    void _ShowPrice();
};

}  // namespace tarnholt
