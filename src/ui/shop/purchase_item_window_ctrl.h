#pragma once

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Image;
class Label;
class ResourceItemCtrl;

namespace Data {
struct ShopItemData;
}

struct PurchaseItemWindowOptions : ClosableWindowOptions {
    int shopItemId = -1;
};

/// Shows one offer, and asks the player to confirm its price.
class PurchaseItemWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<PurchaseItemWindowCtrl> instance;
    static PurchaseItemWindowCtrl& Build(GameObject& root);

    Label* TitleText = nullptr;
    tarnholt::Image* BG = nullptr;
    tarnholt::Image* Image = nullptr;
    ResourceItemCtrl* CostResourceItem = nullptr;
    Label* DescriptionText = nullptr;
    Label* RewardsLabel = nullptr;
    /// What a crate may hold, and what any other offer gives. They share their place.
    GameObject* RewardsPanel = nullptr;
    GameObject* ContentsPanel = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;

    void OnClickBuyButton();
    void OnClickCloseButton() { Close(); }

private:
    void OnCreate() override { instance = this; }
    void _ListGoods(const Data::ShopItemData& offer);

    int _shopItemId = -1;
};

}  // namespace tarnholt
