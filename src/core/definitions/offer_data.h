#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/definitions/cost_data.h"
#include "core/definitions/custom_dictionary.h"

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// An offer of the shop, paid in the game's own currencies.
struct ShopItemData {
    int itemId = 0;
    std::string name;
    std::string description;
    std::string centerText;
    std::string spriteName;
    /// The template of its tile.
    std::string prefabName;
    /// In percent; -1 for no badge.
    int discount = -1;
    bool isBestDeal = false;
    CostData cost;
    RewardTable rewards;
    RewardTable gifts;
    /// Items with a flow of their own, such as a crate that opens after the purchase.
    RewardTable linkedRewardItems;
    std::string analyticsEventName;

    void SetData(const ItemReader& item);
};

struct CrateItemData {
    int itemId = 0;
    /// In every opening. An entry for the attack booster stands for that many different boosters.
    RewardTable guaranteed;
    int numberOfRandomItems = 0;
    /// The candidates, each with the most that it can give.
    RewardTable randomItems;
    std::string spriteName;

    void SetData(const ItemReader& item);
    /// Rolls the contents of one opening.
    RewardTable GenerateRewards() const;
    /// The lowest booster id that is not excluded, or -1.
    static int GetBoosterPack(std::span<const int> excluded);
};

/// A day of the calendar, or a reward that comes back after a cooldown.
struct DailyRewardItemData {
    int itemId = 0;
    std::string name;
    std::string prefabName;
    int unlockRank = 0;
    RewardTable rewards;
    RewardTable gifts;
    std::vector<int> linkedRewards;
    /// The cooldown, in seconds.
    int time = 0;
    bool oneTimeUse = false;
    bool showTimer = false;

    void SetData(const ItemReader& item);
};

struct SpinWheelItemData {
    int itemId = 0;
    /// Entry i is the prize of slot i.
    RewardTable rewards;

    void SetData(const ItemReader& item);
};

/// A row of the cross-promotion window.
struct OtherGamesItemData {
    int itemId = 0;
    std::string name;
    std::string description;
    RewardTable rewards;
    std::string googlePlayLink;
    std::string iosLink;
    std::string thumb;

    void SetData(const ItemReader& item);
};

struct AchievementItemData {
    int itemId = 0;
    std::string name;
    RewardTable linkedRewardItems;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
