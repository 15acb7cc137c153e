#pragma once

#include <string>

#include "core/definitions/cost_data.h"

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// A kind of booster, which the player collects in the menus and spends in battle.
struct BoosterPackItemData {
    static constexpr int TOP_LEVEL = 10;

    int itemId = 0;
    std::string name;
    std::string description;
    CostData cost;
    /// Seconds of effect at level 0 and at the top level.
    float duration = 0;
    float durationMax = 0;
    int unlockMission = 0;
    std::string spriteName;
    std::string analyticsEventdata;

    void SetData(const ItemReader& item);
    /// Whole seconds of effect at the player's level of this booster.
    float GetLevelDuration() const;
};

}  // namespace tarnholt::Data
