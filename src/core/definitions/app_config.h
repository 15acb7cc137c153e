/*
 * Gathers the imported records in plain vectors and the named numbers in a dictionary.
 * ImportDefinitions fills it group by group and hands each record's reader a reference to the
 * half-filled config, so a record can look up what came before it. Items then shares it as const
 * and keeps raw pointers into sceneItems and missionsItems, so those vectors must not grow or be
 * reassigned once the indexes are built.
 */
#pragma once

#include <string>
#include <vector>

#include "core/definitions/booster_pack_item_data.h"
#include "core/definitions/campaign_data.h"
#include "core/definitions/level_data.h"
#include "core/definitions/local_notification_data.h"
#include "core/definitions/market_item_data.h"
#include "core/definitions/offer_data.h"
#include "core/definitions/projectile_item_data.h"
#include "core/definitions/resource_item_data.h"
#include "core/definitions/scene_item_data.h"

namespace tarnholt {

/// Every definition of the game, parsed and scaled, in document order. The import makes it and Items answers from it.
struct AppConfig {
    // One pair of the "C.uc" list of the item MAX_UNITS_COUNTS: {"12": 3} gives item 12 and count
    // 3.
    struct MaxUnitCountsData {
        int item = 0;
        int count = 0;
    };

    // Keyed by item name. A repeated name replaces the earlier value, and an item without "C.v" is
    // kept as 0.
    CustomDictionary<std::string, float> gameConfigValues;
    std::vector<MaxUnitCountsData> maxUnitCounts;
    std::vector<Data::ResourceItemData> resourceItems;
    std::vector<Data::BoosterPackItemData> boosterPackItems;
    std::vector<Data::BoosterLevelItemData> booster2xAttackLevelItems;
    std::vector<Data::BoosterLevelItemData> booster2xProductionLevelItems;
    std::vector<Data::BoosterLevelItemData> boosterShieldLevelItems;
    std::vector<Data::PlayerLevelItemData> playerLevelItems;
    std::vector<Data::UnitLevelItemData> unitLevelItems;
    std::vector<Data::UnitLevelItemData> bossLevelItems;
    std::vector<Data::SceneItemData> sceneItems;
    std::vector<Data::MissionItemData> missionsItems;
    std::vector<Data::TutorialItemData> tutorialItems;
    std::vector<Data::MarketItemData> marketItems;
    std::vector<Data::DailyRewardItemData> dailyRewardItems;
    std::vector<Data::LocalNotificationData> localNotificationItems;
    std::vector<Data::DialoguesData> dialogueItems;
    std::vector<Data::BossItemData> bossItems;
    std::vector<Data::LocationItemData> locationItems;
    std::vector<Data::ProjectileItemData> projectileItems;
    std::vector<Data::ShopItemData> shopItems;
    std::vector<Data::AchievementItemData> achievementItems;
    std::vector<Data::CrateItemData> crateItems;
    std::vector<Data::OtherGamesItemData> otherGamesItems;
    // Stays empty when the document has no group SPIN_WHEELS, which the import treats as optional.
    std::vector<Data::SpinWheelItemData> spinWheelItems;
};

}  // namespace tarnholt
