#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/definitions/app_config.h"
#include "core/enums.h"
#include "core/item_ids.h"
#include "engine/base/handle.h"

namespace tarnholt {

struct ItemData;
class Sprite;

/// The item database. It answers every look-up of a definition, and holds the rules that combine definitions with the
/// player's progress. A look-up that finds nothing answers null; records stay where they are for the whole run.
class Items : public Tracked {
public:
    /// The limit of a unit that has no entry in maxCounts.
    static constexpr int UNLIMITED_UNITS = 999;

    static inline Handle<Items> instance;

    Items();

    void LoadConfigs(std::shared_ptr<const AppConfig> appConfig, const std::function<void()>& callback = {});
    /// Imports a definitions document and loads the result.
    void LoadConfigs(std::string_view documentText);

    /// A named number of the group "GAME_CONFIGS", such as "RATE_APP_REWARD".
    std::optional<float> GetGameConfig(std::string_view name) const;
    /// The same in the shape of a document item (see item_data.h), with the value under data / C / v.
    std::optional<ItemData> GetItemByName(std::string_view groupName, std::string_view itemName) const;

    const Data::SceneItemData* GetSceneItemById(int itemId) const;
    const Data::UnitLevelItemData* GetUnitLevelItemById(int itemId) const;
    const Data::MissionItemData* GetMissionItemFromId(int itemId) const;
    const Data::BossItemData* GetBossItem(int bossId) const;
    const Data::LocationItemData* GetLocationItem(int locationId) const;
    const Data::BoosterPackItemData* GetBoosterPackItem(int itemId) const;
    const Data::ResourceItemData* GetResourceItem(int itemId) const;
    const Data::MarketItemData* GetMarketItem(int itemId) const;
    const Data::ShopItemData* GetShopItem(int itemId) const;
    const Data::CrateItemData* GetCrateItem(int itemId) const;
    const Data::OtherGamesItemData* GetOtherGameItem(int itemId) const;
    const Data::ProjectileItemData* GetProjectileItem(int projectileId) const;
    const Data::DialoguesData* GetDialogueItem(int itemId) const;
    const Data::DailyRewardItemData* GetDailyRewardItem(int itemId) const;
    const Data::LocalNotificationData* GetLocalNotificationItem(int itemId) const;
    const Data::SpinWheelItemData* GetSpinWheelItem(int itemId) const;

    // Levels count from 1.
    const Data::PlayerLevelItemData* GetPlayerLevelItem(int level) const;
    const Data::UnitLevelItemData* GetUnitLevelItem(int level) const;
    /// Null from the last record on, which means that every level of a boss is done.
    const Data::UnitLevelItemData* GetBossLevelItem(int level) const;
    const Data::BoosterLevelItemData* GetBooster2XAttackLevelItem(int level) const;
    const Data::BoosterLevelItemData* GetBooster2xProductionLevelItem(int level) const;
    const Data::BoosterLevelItemData* GetBoosterShieldLevelItem(int level) const;
    int GetPlayerRankFromXP(int xp) const;

    // `mission` is a campaign mission's number.
    const Data::MissionItemData* GetMissionItem(int mission) const;
    const Data::MissionItemData* GetLinkedMissionItemFromBossId(int bossId) const;
    const Data::TutorialItemData* GetTutorialItem(int mission) const;
    Data::LocationType GetLocationType(int mission) const;
    /// The location whose id has the same name as the type.
    const Data::LocationItemData* GetLocationItem(Data::LocationType locationType) const;
    /// The first location that declares this type.
    const Data::LocationItemData* GetLocationItemFromLocationType(Data::LocationType locationType) const;

    /// What winning pays now; `mission` is a boss id for a boss fight.
    RewardTable GetRewardsFromMission(int mission, Data::MissionType missionType) const;
    /// Null once the mission has been won.
    const RewardTable* GetGiftsFromMission(int mission) const;

    /// A catalog's ids by position; empty when there is no such catalog.
    std::vector<int> GetCatalog(int catalogId) const;
    /// A catalog's ids in the order in which the document lists them.
    std::vector<int> GetCatalogMembers(int catalogId) const;
    /// The troop catalog without the gas mask, which is never hired or upgraded.
    std::vector<int> GetRecruitableUnits() const;
    std::vector<int> GetUnlockedUnits() const;
    std::vector<int> GetUnlockedTrucks() const;
    std::vector<int> GetSevenDaysRewards() const;
    std::vector<int> GetNPCList() const;
    std::vector<int> GetUpgradeAvailableUnits() const;
    std::vector<int> GetHiringAvailableUnits() const;

    const auto& GetAllSceneItems() const { return _config->sceneItems; }
    const auto& GetAllPlayerLevelItems() const { return _config->playerLevelItems; }
    const auto& GetUnitLevels() const { return _config->unitLevelItems; }
    const auto& GetBossLevels() const { return _config->bossLevelItems; }
    const auto& GetAllMissionItems() const { return _config->missionsItems; }
    const auto& GetAllBoosterPackItems() const { return _config->boosterPackItems; }
    const auto& GetBooster2XAttackLevels() const { return _config->booster2xAttackLevelItems; }
    const auto& GetBooster2xProductionLevels() const { return _config->booster2xProductionLevelItems; }
    const auto& GetBoosterShieldLevels() const { return _config->boosterShieldLevelItems; }
    const auto& GetAllResourceItems() const { return _config->resourceItems; }
    const auto& GetAllTutorialItems() const { return _config->tutorialItems; }
    const auto& GetAllMarketItems() const { return _config->marketItems; }
    const auto& GetAllShopItems() const { return _config->shopItems; }
    const auto& GetAllAchievementItems() const { return _config->achievementItems; }
    const auto& GetAllCrateItems() const { return _config->crateItems; }
    const auto& GetAllOthersGameItems() const { return _config->otherGamesItems; }
    const auto& GetAllBossItems() const { return _config->bossItems; }
    const auto& GetAllLocationItems() const { return _config->locationItems; }
    const auto& GetAllProjectileItems() const { return _config->projectileItems; }
    const auto& GetAllDialogueItems() const { return _config->dialogueItems; }
    const auto& GetAllDailyRewards() const { return _config->dailyRewardItems; }
    const auto& GetAllLocalNotificationItems() const { return _config->localNotificationItems; }
    const auto& GetAllSpinWheelItems() const { return _config->spinWheelItems; }

    /// The fuel that a mission or a boss fight costs.
    int missionCost = 0;
    int courageRewardedAdRewardCount = 0;
    int spinWheelCost = 0;
    /// The courage gained from kills at which a supply drop falls.
    int moneyBonusThresholdLimit = 0;
    int missionsCount = 0;
    /// Unit id to the most that one side may have alive.
    IdTable maxCounts;
    /// The number of units in a deck.
    int troopsSlots = 8;
    bool slotLockWithAdsAvailable = false;
    bool slotLockWithCoinsAvailable = false;
    /// Whether the battle offers courage for a video.
    bool breadByAdsEnabled = false;

    // The cross-promotion entry, filled from the settings a second after the start.
    std::string promoAppLinkAndroid;
    std::string promoAppLinkIOS;
    std::string promoAppImges;
    std::string promoDescription;
    /// Grows as the pictures arrive.
    std::vector<const Sprite*> preloadedImages;

private:
    void _Init();
    void InitGameConfigs();
    void _BuildIndexes();

    std::shared_ptr<const AppConfig> _config;
    std::unordered_map<int, const Data::SceneItemData*> _sceneItemsById;
    std::unordered_map<std::string_view, const Data::MissionItemData*> _missionsByName;
};

}  // namespace tarnholt
