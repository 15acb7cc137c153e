#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/definitions/cost_data.h"
#include "core/definitions/custom_dictionary.h"
#include "core/definitions/render_data.h"
#include "core/enums.h"

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// A campaign mission, or the stage and garrisons of a boss fight.
struct MissionItemData {
    /// The enemy's garrison of one trench.
    struct TrenchUnitsData {
        int stationaryCount = 0;
        /// Unit ids, with the number of each in the same order.
        std::vector<int> units;
        std::vector<int> counts;
    };

    static constexpr int GARRISONED_TRENCHES = 5;
    static constexpr int HOLDING_TRENCHES = 10;

    int itemId = 0;
    /// "CAMPAIGN_07" for campaign mission 7.
    std::string name;
    DIFFICULTY difficulty = DIFFICULTY::EASY;
    float waveRepeatationTimeMin = 0;
    float waveRepeatationTimeMax = 0;
    /// How long an enemy unit waits in a trench.
    float waitTimeMin = 0;
    float waitTimeMax = 0;
    int maximumWavesCount = 0;
    int unitsCountPerWave = 0;
    float wearMaskLogicMin = 0;
    float wearMaskLogicMax = 0;
    /// The stage template of boss and versus battles.
    std::string prefabName;
    std::string bgPrefabName;
    /// Seconds until the catastrophe; -1 for none.
    float timeout = -1;
    std::array<std::optional<TrenchUnitsData>, GARRISONED_TRENCHES> trenchUnitsDataList;
    /// The seconds for which each trench must be held; empty when the mission has no hold times.
    std::vector<int> holdingTrenches;
    /// Paid for the first win.
    RewardTable rewards;
    /// Paid for a replay.
    RewardTable subRewards;
    RewardTable gifts;

    void SetData(const ItemReader& item);
};

/// A region of the campaign map and the run of missions in it.
struct LocationItemData {
    int itemId = 0;
    std::string name;
    std::string thumb;
    /// With "_unlocked" after it, the preference key of the location's unlock.
    std::string eventName;
    LocationType locationType = LocationType::LOCATION_1;
    /// The preference key of the location's wins.
    std::string storeField;
    int unlockRank = 0;
    CostData cost;
    int startMisison = -1;
    int endMission = -1;

    void SetData(const ItemReader& item);
};

struct BossItemData {
    int itemId = 0;
    std::string name;
    /// The scene item that is the boss on the field.
    int linkedUnit = -1;
    /// The id of the mission record that holds the fight's stage.
    int linkedMission = -1;
    /// The id of a boss-level record to the rank that opens that level.
    IdTable levelUnlocks;
    /// Paid at boss level 1.
    RewardTable rewards;
    RenderData renderData;

    void SetData(const ItemReader& item);
};

struct TutorialItemData {
    int itemId = 0;
    /// The campaign mission that it plays in.
    int targettedMission = 0;
    /// Which sequence runs, such as "TUTORIAL_INTRO".
    std::string eventName;

    void SetData(const ItemReader& item);
};

/// The lines that one side's soldiers call out in battle.
struct DialoguesData {
    int itemId = 0;
    std::vector<std::string> dialogues;

    void SetData(const ItemReader& item);
};

}  // namespace tarnholt::Data
