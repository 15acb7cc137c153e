#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/controller/artillery_mode.h"
#include "battle/pools/scene_item_pooler.h"
#include "battle/ports/attachment.h"
#include "battle/ports/battle_hud.h"
#include "battle/ports/battle_screens.h"
#include "battle/ports/versus_link.h"
#include "battle/rewards/reward_ledger.h"
#include "core/definitions/cost_data.h"
#include "core/enums.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Json;
class ParticleItemCtrl;
class ProjectileCtrl;
class SceneItemBaseCtrl;
class SceneItemPrefabCtrl;
class SceneItemSpriteCtrl;
class SceneItemUICtrl;
class StageItemBaseCtrl;
class StageItemBgPrefabCtrl;
struct BattlePools;

namespace Data {
struct MissionItemData;
struct SceneItemData;
}  // namespace Data

/// The battle controller. It takes a battle from its loading to its unloading, keeps the player's purse, and places
/// everything that appears on the field. Every price in the game is paid through it and every reward passes through
/// it, in the menus too. Each group of operations below has a source file of its own.
///
/// A unit that an operation answers is a slot of a pool: keep it in a Handle.
class SceneController : public Component {
public:
    static inline Handle<SceneController> instance;
    static constexpr int NO_ITEM = -1;

    struct EnemyStrength {
        /// The mission's number, or the boss's level.
        int level = 0;
        /// From -1 for easy to 2 for a nightmare.
        int difficulty = 0;
    };

    SceneController();
    ~SceneController() override;

    GameObject* StageContainer = nullptr;
    GameObject* StageItemBGContainer = nullptr;
    GameObject* SceneItemContainer = nullptr;
    GameObject* ParticlesContainer = nullptr;
    GameObject* PoolContainer = nullptr;

    // The layers above. Each is a Tracked object that attaches itself; none is needed for a battle to run.
    void AttachScreens(auto* screens) { _screens.Attach(screens); }
    void AttachHud(auto* hud) { _hud.Attach(hud); }
    void AttachVersus(auto* versus) { _versus.Attach(versus); }
    BattleScreens& Screens() { return _screens.Get(); }
    BattleHud& Hud() { return _hud.Get(); }
    VersusLink& Versus() { return _versus.Get(); }

    // Life cycle

    /// Prepares the pools and opens the first screen.
    void Init();
    void LoadCampaign(int mission);
    void LoadBoss(int bossId);
    void InitLoadMission();
    /// Starts the loaded battle.
    void OnMissionLoaded();
    void Victory();
    void Defeated();
    void UnloadMission();
    void RestartMission();
    void Pause(bool isTrue);

    bool IsWarRunning() const { return warStarted && !warEnded; }
    bool IsBossFight() const { return currentMissionType == Data::MissionType::BOSSES; }
    EnemyStrength GetEnemyStrength() const;
    int GetCurrentLocationWins() const;
    void SetCurrentLocationWins(int mission);
    void ActivateStageItemBG(std::string_view name);
    void OnUpdateScenePan();

    Handle<StageItemBaseCtrl> stage;
    Data::MissionType currentMissionType = Data::MissionType::CAMPAIGN;
    /// The mission's number, or the boss's id in a boss fight.
    int currentMission = -1;
    bool warStarted = false;
    bool warEnded = false;
    bool warPassed = false;
    bool isPaused = false;
    /// Earned by a video before the load: the player's units take a point less from each hit. It ends at the unload.
    bool isextraplay = false;
    bool slotUnlockedByAds = false;
    bool slotUnlockedByPurchase = false;
    /// Courage spent and units lost in this battle.
    int totalExpense = 0;
    int deathCount = 0;
    Signal<> OnWarEndedEvent;
    Signal<> OnMissionUnloadedEvent;

    // Rewards. What is added here is saved until it is credited; only what was added can be credited, and only once.

    void AddToEarnedRewards(const RewardTable& rewards);
    void AddToEarnedGifts(const RewardTable& gifts);
    const RewardTable& earnedRewards() const { return _ledger.Earned().rewards; }
    const RewardTable& earnedGifts() const { return _ledger.Earned().gifts; }
    /// Hands what was earned to the collect window; with nothing to collect, shows a new rank if there is one.
    void CheckAndUpdateEarnedRewards();
    /// For the collect window: pays its rewards into the player store, and notes a rise in rank.
    void CreditRewards(const RewardTable& rewards);
    /// For a prize that is decided before it is shown: saves it, but keeps it from being collected until its release or
    /// the next start.
    void ReserveRewards(const RewardTable& rewards) { _ledger.HandOut({rewards, {}}); }
    void ReleaseRewards(const RewardTable& rewards) { AddToEarnedRewards(_ledger.TakeRewards(rewards)); }

    /// For a crate that is bought: records it as owed and opens its window. Gifted crates are owed already.
    void GrantCrates(int crateId, int count);
    /// For the crate window: uses up one owed crate and rolls its cards; no cards when none is owed.
    RewardTable OpenCrate(int crateId);
    /// One more roll, for a video.
    RewardTable OpenCrateAgain(int crateId);
    /// Pays one rolled card into the player store.
    void CreditCrateCard(int itemId, int count);

    bool rankChanged = false;

    // The purse

    int currentCouragePoints() const { return _currentCouragePoints; }
    void SetCurrentCouragePoints(int value);
    int currentRagePoints() const { return _currentRagePoints; }
    void SetCurrentRagePoints(int value);
    /// Pays, or answers false and leads to the shop where that helps; the shop returns to `fromWindow`.
    bool UseCost(int costType, int cost, const std::string& fromWindow);
    bool IsCostAvailable(int costType, int cost) const;
    void StartRefillMoney();
    void StopRefillMoney();
    void OnUnitKilled(SceneItemBaseCtrl* unit);
    /// `onKilled` is called when the item is collected; it must not outlive what it refers to.
    SceneItemBaseCtrl* CreateMoneyBonusItem(Vec3 position, std::function<void()> onKilled);

    Signal<> OnChangeCouragePointsCountEvent;
    Signal<> OnChangeRagePointsEvent;
    /// The next shortage opens the shop's popup instead of the shop.
    bool internalShopWindowNeeded = false;

    // Fuel

    void CheckFuel();
    void StartRefillFuel();
    bool fuelRefilling() const { return _fuelTimer.IsRunning(); }

    // Boosters

    bool UseBoosterPack(int boosterId);
    bool DropBoosterPacks(int boosterId, const std::function<void()>& onSuccess = {});
    bool IsUsingBoosterPack(int boosterId) const;
    void StartBoosterReinforcement();

    bool isProduction2XBoosterPackActive = false;
    bool isShieldBoosterPackActive = false;
    bool isAttack2XBoosterPackActive = false;
    bool isReinforcementBoosterPackActive = false;
    /// The player asked for that booster, whether or not one was left.
    Signal<int> OnBoosterRequestedEvent;

    // Purchases in the menus

    bool UpgradeItem(int itemId);
    bool UpgradeBooster(int boosterId);
    bool HireTroop(int itemId);
    Data::CostData GetSlotPurchaseCost(int mission) const;

    // Deployment and orders. An empty instance id draws a new one.

    /// A tap on a unit's button; null when nothing was deployed.
    SceneItemBaseCtrl* DropUnit(int itemId);
    SceneItemBaseCtrl* DropUnit(int itemId, const std::string& instanceId);
    /// Without price or limit.
    SceneItemBaseCtrl* DropUnitHard(int itemId, const std::string& instanceId = {});
    SceneItemBaseCtrl* AddSceneItem(int itemId, const std::string& instanceId, bool isEnemy, Vec3 position);
    SceneItemBaseCtrl* DropEnemy(int unitId, Vec3 position);
    SceneItemBaseCtrl* DropEnemy(int unitId);
    SceneItemBaseCtrl* AddAttackBuilding(int itemId, bool isEnemy, Vec3 position);
    SceneItemBaseCtrl* DropTimeBomb(Vec3 position);
    std::string GetUnusedInstanceId();
    void OpenTrench(int trenchIndex);
    void OpenTrenchEnemy(int trenchIndex);

    SceneItemPooler userUnitsPooler;
    SceneItemPooler enemyUnitsPooler;
    Handle<SceneItemBaseCtrl> lastDroppedUnit;
    ArtilleryMode artilleryMode;
    /// A unit's button has deployed that item.
    Signal<int> OnUnitDroppedEvent;
    /// The player has ordered that trench forward.
    Signal<int> OnTrenchOpenedEvent;

    // Counting the live units

    int GetUnitMaxCount(int unitId) const;
    bool IsMaxCountReached(int unitId) const;
    bool IsMaxCountReachedEnemy(int unitId) const;
    int GetUserUnitCount(int unitId) const;
    int GetEnemyUnitCount(int unitId) const;
    std::vector<SceneItemBaseCtrl*> GetUserUnits(int unitId) const;
    SceneItemBaseCtrl* GetFrontUnitUser() const;
    SceneItemBaseCtrl* GetFrontUnitEnemy() const;
    void UpdateSniperPresence();

    bool userSniperPresence = false;
    bool enemySniperPresence = false;

    // Drag and drop

    /// Selects an item for dragging; NO_ITEM clears the selection.
    void ReadyDragAndDropUnit(int itemId);
    int GetReadyDropUnit() const { return _readyDropUnit; }
    /// For the range circle: an item with a limited reach can be dropped up to this radius right of this centre.
    Vec3 GetDragRangeCenter() const;
    float GetDragRangeRadius(const Data::SceneItemData& item) const;
    void OnUpdateDragAndDrop(Vec3 point);
    void OnStopDragAndDrop(Vec3 point);

    /// Where the last spy is to plant her bomb.
    Vec3 spygirlTargetPosition{};
    /// That item has been selected.
    Signal<int> OnDragItemReadyEvent;

    // Gas and masks

    void DropMask();
    void UseMask(bool isEnemy);
    void OnGasAttackStarted(bool isEnemy);
    void OnGasAttackEnded(bool isEnemy);
    /// How long the enemy takes to answer the player's gas; it never does when this is not positive.
    float GetEnemyWearMaskTime() const;

    bool isGasAttackUser = false;
    bool isGasAttackEnemy = false;
    bool isMaskActivatedUser = false;
    bool isMaskActivatedEnemy = false;

    // The pools that are found by name. An unknown name gives null.

    SceneItemPrefabCtrl* GetSceneItemPrefabByName(std::string_view name);
    void ReturnSceneItemPrefab(SceneItemPrefabCtrl* figure);
    SceneItemSpriteCtrl* GetSceneItemSpriteByName(std::string_view name);
    void ReturnSceneItemSprite(SceneItemSpriteCtrl* figure);
    SceneItemUICtrl* GetSceneItemUIByName(std::string_view name);
    void ReturnSceneItemUI(SceneItemUICtrl* overlay);
    ParticleItemCtrl* GetParticleByName(std::string_view name);
    /// With a time of -1 the effect lasts as long as its template says.
    ParticleItemCtrl* ShowParticle(std::string_view name, Vec3 position, float angle, float time);
    void ReturnParticle(ParticleItemCtrl* particle);
    int CountParticles(std::string_view name) const;
    ProjectileCtrl* GetProjectileByName(std::string_view name);
    ProjectileCtrl* DropProjectile(int projectileId, SceneItemBaseCtrl* shooter, Vec3 target);
    ProjectileCtrl* DropProjectile(int projectileId, Vec3 start, Vec3 target);
    void ReturnProjectile(ProjectileCtrl* projectile);

    // The versus mode

    SceneItemBaseCtrl* GetSceneItemUserByInstanceId(std::string_view instanceId) const;
    SceneItemBaseCtrl* GetSceneItemEnemyByInstanceId(std::string_view instanceId) const;
    /// Places the unit that a peer describes, mirrored; null when the description is unusable.
    SceneItemBaseCtrl* DropUnitMultiplayer(const Json& data);
    void _LoadMultiplayerStage(const Data::MissionItemData& missionData);
    bool IsVersusAgainstComputer();
    /// A versus match is on the field: one kept in step with a peer (the flag below), or the match against the
    /// computer, which the flag leaves out but which has no mission of its own to pause, retry or go on from.
    bool IsVersusMatch() const;

    bool isOnMultiplayerMode = false;
    /// The instance ids of the enemy's dead and of the player's.
    std::vector<std::string> killedUnits;
    std::vector<std::string> diedUnits;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void _OpenFirstScreen();
    void _LoadCampaignStage(int mission);
    void _LoadBossStage(int bossId);
    void _CreateStage(const std::string& templateName, const Data::MissionItemData* missionData);
    void _DestroyStage();
    void _ResetBattle();
    bool _EndWar(bool victory);
    void _RecordCampaignVictory();
    void _RecordBossVictory();
    void _RelockExtraSlot();

    bool _UseBattleCost(const Data::CostData& cost);
    void _ReportShortage(int costType, const std::string& fromWindow);
    bool _GotoShopWindowNeeded();
    void _GotoShopWindow(int focus, const std::string& fromWindow);
    void _RefillMoney();
    void GainResourceFromUnit(const SceneItemBaseCtrl& unit);
    void _GainMoneyFromUnit(int count, Vec3 killedAt);

    Sequence _CheckFuelAt(double wallTime);
    void _StartBooster(int boosterId, float duration);
    void _ResetBoosters();

    void _SendOff(SceneItemBaseCtrl& unit);

    Vec3 _GetDropPosition(Vec3 point) const;
    bool _IsDropAllowed(const Data::SceneItemData& item, Vec3 point) const;
    void _DropDraggedItem(const Data::SceneItemData& item, Vec3 point);

    void _SetMasks(bool isEnemy, bool on);
    void _ResetGas();

    void _InitPools();
    void _ResetPools();

    Attachment<BattleScreens> _screens;
    Attachment<BattleHud> _hud;
    Attachment<VersusLink> _versus;
    std::unique_ptr<BattlePools> _pools;
    RewardLedger _ledger;
    Handle<StageItemBgPrefabCtrl> _activatedStageItemBG;
    int _instanceIdCounter = 0;
    /// The loading window has finished and the battle is being fought.
    bool _isMissionLoaded = false;

    int _currentCouragePoints = 0;
    int _currentRagePoints = 0;
    int _gainedMoneyFromUnits = 0;
    Routine _refillTimer;
    Routine _fuelTimer;
    std::map<int, Routine> _boosterTimers;

    int _readyDropUnit = NO_ITEM;
    bool _allowedDragAndDropPosition = false;
    Routine _userMaskTimer;
    Routine _enemyMaskTimer;
};

}  // namespace tarnholt
