/*
 * Builds the full record of a scene item, such as a unit, from an imported item. SetData reads the
 * identity, artwork and gained resources, then passes the same record through helpers that each
 * fill one group of fields. Most helpers are independent of one another, but the gained resources
 * depend on the resource list having been imported earlier. Values missing from the data take the
 * defaults given at each read.
 */
#include "core/definitions/scene_item_data.h"

#include "core/config.h"
#include "core/definitions/app_config.h"
#include "core/definitions/item_reader.h"
#include "core/item_ids.h"
#include "core/utils/text.h"
#include "core/utils/value_readers.h"

namespace tarnholt::Data {

namespace {

void ReadDeployment(SceneItemData& unit, const ItemReader& item) {
    unit.cost = item.Cost("C.c");
    unit.hireCost = item.Cost("C.hc");
    unit.hireRewards = item.ScaledPairs("C.hr", {ResourceIDs::XP});
    unit.unlockRank = item.Int("C.ur", 1);
    unit.dragAndDrop = item.Bool("C.dd");
    unit.dragRangeFromFrontUnit = item.Bool("C.drffu");
    unit.prepareTime = item.Float("C.pt");
    unit.entryTime = item.Float("C.et");
    unit.initialShieldTime = item.Float("C.ist");
}

void ReadDefence(SceneItemData& unit, const ItemReader& item) {
    unit.healthPoints = item.Int("C.h");
    unit.healthPointsMax = item.Int("C.hmx");
    unit.hasShield = item.Bool("C.hsh");
    unit.isVehicle = item.Bool("C.iv");
    unit.isAttackBuilding = item.Bool("AB.iab");
    // Being attackable by units or gas and being destroyed after a kill are on unless the data
    // turns them off; the other switches here are off by default.
    unit.isAttackableByUnits = item.Bool("AB.iabu", true);
    unit.isAttackableByGas = item.Bool("C.iag", true);
    unit.destroyAfterKill = item.Bool("C.dak", true);
    unit.guardDistance = item.Float("C.gd");
}

// The speed is scaled by the configured slowness while loading, so code that reads it must not
// apply that factor again. With a slowness of 0.5, a speed of 2 is stored as 1.
void ReadWalk(SceneItemData& unit, const ItemReader& item) {
    unit.isWalkable = item.Bool("W.iw");
    unit.speed = item.Float("W.s") * __Config::slowness;
    unit.avoidTrench = item.Bool("W.at");
    unit.walkAboveTrench = item.Bool("W.wat");
    unit.crossBorder = item.Bool("W.cb", true);
}

void ReadAttack(SceneItemData& unit, const ItemReader& item) {
    unit.hitPoints = item.Int("A.hp");
    unit.hitPointsMax = item.Int("A.hpmx");
    unit.attackRange = item.Float("A.ar");
    unit.attackRangeMax = item.Float("A.armx");
    unit.hitSpeed = item.Float("A.hs");
    unit.hitTime = item.Float("A.ht");
    unit.cooldownTime = item.Float("A.ct");
    unit.runAndHit = item.Bool("A.rh");
    unit.inTrenchAttack = item.Bool("A.ita");
    unit.attackTrenchOnly = item.Bool("A.ato");
    unit.isTriggerItem = item.Bool("A.itr");
    unit.attackAffinity = item.Pairs("A.aaf");
    unit.splashAttackRadius = item.Float("A.sar");
    unit.splashAttackRadiusSpeed = item.Float("A.sars");
    unit.isProjectile = item.Bool("A.ip");
    unit.projectileName = item.String("A.prn");
    unit.linkedProjectile = item.LinkedId("A.lp", -1, 0);
    // An absent list leaves attackFXs untouched instead of storing the result of splitting an
    // empty text. A text such as "a,b" gives two names.
    if (const std::string effects = item.String("A.af"); !effects.empty()) unit.attackFXs = Utils::Split(effects, ',');
    // The three values belong together: the earliest start, the latest start and the number of
    // cycles. If the entry is absent, all three fields keep their defaults.
    if (const std::vector<std::string> runs = item.Parts("A.atv", 3); !runs.empty()) {
        unit.attackStartTimeMin = Utils::ParseStringToFloat(runs[0]);
        unit.attackStartTimeMax = Utils::ParseStringToFloat(runs[1]);
        unit.attackCycles = Utils::ParseStringToInt(runs[2]);
    }
}

void ReadSounds(SceneItemData& unit, const ItemReader& item) {
    unit.attackSound = item.String("A.as");
    // A sound without a volume plays at 1 rather than 0.
    unit.attackSoundVolume = item.Float("A.asv", 1);
    unit.dropSound = item.String("C.ds");
    unit.walkSound = item.String("C.ws");
    unit.deadSound = item.String("C.dds");
}

void ReadSpecialItem(SceneItemData& unit, const ItemReader& item) {
    unit.specialItemDuration = item.Float("SI.d");
    unit.specialItemTime = item.Float("SI.t");
    unit.radius = item.Float("SI.r");
    // Both lists come from one table so that they stay parallel: entry i of numberOfItemsRequired
    // is the amount for entry i of requiredItems.
    const IdTable required = item.Pairs("SI.ri");
    unit.requiredItems = required.Keys();
    unit.numberOfItemsRequired = required.Values();
}

void ReadEnemyHints(SceneItemData& unit, const ItemReader& item) {
    unit.npcPrepareTime = item.Float("NPC.pt");
    // A missing limit reads as -1, which keeps it apart from a limit of 0.
    unit.npcItemLimit = item.Int("NPC.l", -1);
    unit.npcUnitUpgrades = item.Pairs("NPC.uu");
    unit.probablility = item.Float("NPC.prbl");
    unit.npcUnlockRank = item.Int("NPC.ur", 1);
}

}  // namespace

void SceneItemData::SetData(const ItemReader& item) {
    // Runs before any field is read, so an item without data is caught first.
    item.RequireData();
    itemId = item.Id();
    name = item.Text("C.n");
    description = item.Text("C.dsc");
    analyticsEventName = item.String("AN.aen");
    parentLevel = item.LinkedId("C.pl", 0, -1);
    nextLevel = item.LinkedId("C.nl", 0, -1);
    renderData.SetData(item);
    SetGainResources(item);
    ReadDeployment(*this, item);
    ReadDefence(*this, item);
    ReadWalk(*this, item);
    ReadAttack(*this, item);
    ReadSounds(*this, item);
    ReadSpecialItem(*this, item);
    ReadEnemyHints(*this, item);
}

// Fills two parallel lists, where the count at index i belongs to the resource at index i. Both
// are appended to, so a record should be filled once; a second call would add the same gains
// again.
void SceneItemData::SetGainResources(const ItemReader& item) {
    const std::vector<ResourceItemData>& resources = item.Imported().resourceItems;
    for (const auto& [id, amount] : item.Pairs("C.gr")) {
        const auto resource = std::ranges::find(resources, id, &ResourceItemData::itemId);
        // An id that is not an imported resource is skipped before either list grows, which keeps
        // their indexes aligned.
        if (resource == resources.end()) continue;
        gainResources.push_back(*resource);
        gainResourceCounts.push_back(amount);
    }
}

}  // namespace tarnholt::Data
