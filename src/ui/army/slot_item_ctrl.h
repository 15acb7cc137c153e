#pragma once

#include "engine/base/geometry.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class ResourceItemCtrl;

struct SlotItemOptions : UIBehaviourOptions {
    int mission = 0;
    bool isPurchaseByAdsItem = false;
    bool isPurchaseByCoinItem = false;
};

/// A place in the deck editor's row, or the offer of a further one for a video or for coins.
class SlotItemCtrl : public UIBehaviour {
public:
    /// Also the size of the card that lies on it.
    static constexpr Vec2 SIZE{74, 70};

    static SlotItemCtrl& Build(GameObject& root);

    GameObject* NormalPanel = nullptr;
    GameObject* PurchaseByAdsPanel = nullptr;
    GameObject* PurchaseByCoinPanel = nullptr;
    ResourceItemCtrl* PurchaseCostResourceItem = nullptr;

    /// Takes SlotItemOptions.
    void SetData(const UIBehaviourOptions& data) override;
    void SetAsUnlockByAds();
    void SetAsUnlockByCoins();
    void OnClickThis();

private:
    SlotItemOptions _options;
};

}  // namespace tarnholt
