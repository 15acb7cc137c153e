#pragma once

#include <string>
#include <vector>

#include "core/definitions/cost_data.h"
#include "core/definitions/custom_dictionary.h"
#include "core/definitions/render_data.h"
#include "core/definitions/resource_item_data.h"

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// Anything that can stand on the battlefield: infantry, vehicles, buildings, special items and the trucks. A text that
/// the document leaves out is empty. Where a value has a `Max` twin, the two hold for the first and the last level.
struct SceneItemData {
    int itemId = 0;
    std::string name;
    std::string description;
    RenderData renderData;
    std::string analyticsEventName;

    /// The price of one deployment, in courage or rage.
    CostData cost;
    /// A unit without a hire price is hired from the start.
    CostData hireCost;
    RewardTable hireRewards;
    /// The rank that unlocks it; for a vehicle, the wins in the first location.
    int unlockRank = 0;
    /// What the other side gains by killing it, with the amounts in the same order.
    std::vector<ResourceItemData> gainResources;
    std::vector<int> gainResourceCounts;

    bool dragAndDrop = false;
    /// The drop point must lie within `radius` of the side's front unit.
    bool dragRangeFromFrontUnit = false;
    /// Seconds until its button can be used again.
    float prepareTime = 0;
    float entryTime = 0;
    float initialShieldTime = 0;

    int healthPoints = 0;
    int healthPointsMax = 0;
    bool hasShield = false;
    bool isVehicle = false;
    bool isAttackBuilding = false;
    bool isAttackableByUnits = false;
    bool isAttackableByGas = false;
    bool destroyAfterKill = false;
    float guardDistance = 0;

    bool isWalkable = false;
    float speed = 0;
    bool avoidTrench = false;
    bool walkAboveTrench = false;
    /// It may walk past the end of the path, which decides the battle.
    bool crossBorder = false;

    /// The damage of one hit.
    int hitPoints = 0;
    int hitPointsMax = 0;
    float attackRange = 0;
    float attackRangeMax = 0;
    /// Seconds between hits.
    float hitSpeed = 0;
    /// Seconds that one attack lasts.
    float hitTime = 0;
    float cooldownTime = 0;
    bool runAndHit = false;
    bool inTrenchAttack = false;
    bool attackTrenchOnly = false;
    /// It is set off by contact.
    bool isTriggerItem = false;
    /// Target id to preference; the lowest wins.
    IdTable attackAffinity;
    float splashAttackRadius = 0;
    float splashAttackRadiusSpeed = 0;
    float attackStartTimeMin = 0;
    float attackStartTimeMax = 0;
    /// The number of attack runs of an aircraft or a barrage; -1 for all others.
    int attackCycles = -1;
    bool isProjectile = false;
    std::string projectileName;
    int linkedProjectile = -1;
    std::vector<std::string> attackFXs;

    std::string attackSound;
    float attackSoundVolume = 0;
    std::string dropSound;
    std::string walkSound;
    std::string deadSound;

    float specialItemDuration = 0;
    /// A generator's pay-out interval, a time bomb's fuse.
    float specialItemTime = 0;
    float radius = 0;
    /// What must be on the field before it can be used, with the numbers in the same order.
    std::vector<int> requiredItems;
    std::vector<int> numberOfItemsRequired;

    float npcPrepareTime = 0;
    /// Above 0, the most that the enemy keeps on the field.
    int npcItemLimit = 0;
    /// Chooses the enemy's level of this unit by the player's wins in the first location.
    IdTable npcUnitUpgrades;
    /// The enemy's chance of choosing it, from 0 to 1.
    float probablility = 0;
    int npcUnlockRank = 0;

    int parentLevel = 0;
    int nextLevel = 0;

    void SetData(const ItemReader& item);
    /// Looks the gained resources up among those imported so far, and skips the unknown ones.
    void SetGainResources(const ItemReader& item);
};

}  // namespace tarnholt::Data
