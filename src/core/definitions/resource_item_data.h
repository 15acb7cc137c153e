#pragma once

#include <string>

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// A currency or another counted resource: coins, cash, fuel, xp, courage or rage.
struct ResourceItemData {
    int itemId = 0;
    std::string name;
    std::string spriteName;
    int initialCount = 0;
    int max = 0;
    /// The amount that one refill step adds.
    int productionRate = 0;
    /// Seconds between refill steps.
    float productionTime = 0;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
