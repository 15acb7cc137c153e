#pragma once

#include "core/definitions/cost_data.h"
#include "core/definitions/custom_dictionary.h"

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// One upgrade level of a unit or a boss. Level n is element n - 1 of its list.
struct UnitLevelItemData {
    int itemId = 0;
    int level = 0;
    CostData cost;
    RewardTable rewards;
    int unlockRank = 0;

    void SetData(const ItemReader& item);
};

/// One rank of the player.
struct PlayerLevelItemData {
    int itemId = 0;
    /// The xp total at which it is reached.
    int requiredXP = 0;

    void SetData(const ItemReader& item);
};

/// The price of one upgrade of a booster.
struct BoosterLevelItemData {
    int itemId = 0;
    CostData cost;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
