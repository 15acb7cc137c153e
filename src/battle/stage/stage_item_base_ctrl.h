#pragma once

#include <array>
#include <optional>

#include "battle/stage/enemy_picker.h"
#include "battle/stage/waypoints_helper_ctrl.h"
#include "core/definitions/campaign_data.h"
#include "engine/base/signal.h"

namespace tarnholt {

class SceneItemBaseCtrl;

namespace Data {
struct UserData;
}

/// The battlefield of one mission, made at its load and destroyed at its unload. It knows which trenches each side
/// holds, places the enemy's garrisons, defences and boss, and runs the supply truck, the time-out and the chatter.
/// Trenches count from 0 at the player's end. Its markers are places in the world.
class StageItemBaseCtrl : public Component {
public:
    static constexpr int NO_TRENCH = -1;
    static constexpr int NO_BOSS = -1;

    /// The parent of the trench props and the ambience.
    GameObject* Art = nullptr;
    WaypointsHelperCtrl* WaypointsHelper = nullptr;
    /// The versus mode's sender of room actions; null in any other battle.
    Component* MultiplayerHelper = nullptr;
    Vec3 CameraClampLeft{};
    Vec3 CameraClampRight{};
    /// The highest y at which an item can be dropped.
    float GroundLevel = 0;
    std::optional<Vec3> BossPosition;

    /// Null for a mission without a record.
    const Data::MissionItemData* missionData = nullptr;
    int bossId = NO_BOSS;
    bool bossInited = false;
    bool isTimedout = false;
    Handle<SceneItemBaseCtrl> truck;

    /// The foremost trench that each side has reached: NO_TRENCH for the player and TrenchCount() for the enemy while
    /// there is none.
    int occuppiedTrench = NO_TRENCH;
    int occuppiedTrenchEnemy = 0;
    /// The trench that an order has opened for a few seconds.
    int temporaryOpenedTrench = NO_TRENCH;
    int temporaryOpenedTrenchEnemy = NO_TRENCH;
    std::array<bool, Data::MissionItemData::HOLDING_TRENCHES> finishedHoldingTrenches{};
    /// A unit of the player's has entered that trench, and the HUD has been told.
    Signal<int> OnUserUnitReachedTrenchEvent;

    void CreateWaypointsAndTrenches();
    void Init();
    void InitMultiplayer(const std::string& room, const Data::UserData& user, const Data::UserData& opponent);
    void OnMissionLoaded();
    void OnMissionUnloaded();
    /// The garrisons, the chatter and, without the enemy AI, the waves.
    void InitUnits();
    void InitBoss();
    Data::DIFFICULTY GetDifficulty() const;

    int TrenchCount() const { return static_cast<int>(WaypointsHelper->Trenches.size()); }
    void OnUserUnitReachedTrench(SceneItemBaseCtrl* unit);
    void OnEnemyUnitReachedTrench(SceneItemBaseCtrl* unit);
    void OnUnitKilled(SceneItemBaseCtrl* unit);
    /// Whether a side's walkers pass that trench without stopping.
    bool IsTrenchOpen(int trenchIndex) const;
    bool IsTrenchOpenEnemy(int trenchIndex) const;
    void OpenTrench(int trenchIndex);
    void OpenTrenchEnemy(int trenchIndex);
    int GetUnitsCount(int trenchIndex) const;
    int GetUnitsCountEnemy(int trenchIndex) const;
    int GetStationaryUnitsCount(int trenchIndex) const;
    /// The seconds that the player must hold a trench before ordering it forward; 0 once that is done, or never needed.
    int GetHoldTimeForTrench(int trenchIndex) const;
    void SetFinishHoldTimeForTrench(int trenchIndex);

    void ShakeTruck();

private:
    void Update() override;

    void _CreateTrenchProps();
    void _InitUnitsOnTrenches();
    void InstantiateLinkedBoss();
    void CreateStationaryEnemyItems();
    void _PlaceDefences();

    Sequence _BringInTruck();
    void _RestTruck();
    Sequence _RunTimeout();
    Sequence _RunWaves();
    void _SendInWave(int unitId);
    Sequence _RunChatter();

    EnemyPicker _picker;
    Routine _timeoutSequence;
};

}  // namespace tarnholt
