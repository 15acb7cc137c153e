#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// Sells the shop's offers, which are all paid in the game's own currencies.
class ShopPurchaseController : public Component {
public:
    static inline Handle<ShopPurchaseController> instance;

    /// Asks the player to confirm, or tells of a shortage.
    void Buy(int shopItemId);
    /// Pays, and then grants the offer's rewards, gifts and crate.
    void FinishBuy(int shopItemId);

private:
    void OnCreate() override;
};

}  // namespace tarnholt
