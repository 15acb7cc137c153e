/*
 * Turns the battles being played into one row of figures each, by comparing every running frame
 * with the one before. Observe drives it: the change from no fighting to fighting opens a row, the
 * frames that follow add to that last row, and the change back fills in outcome, length and coins.
 * Damage is inferred: each player unit's nearby enemies are remembered with their health, and what
 * is missing a frame later is credited to that unit. The report methods read the rows as they
 * stand, so a battle still being fought shows defaults for what its end fills in.
 */
#include "drive/autoplay/battle_record.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/controller/battle_resources.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "engine/engine.h"

namespace tarnholt {
namespace {

/// Less than this is the sway of a man standing in his trench.
constexpr float LEAST_MOVE = 5;
/// A little more than a unit's reach, for the width of its target.
constexpr float NEARBY = 20;

// Dead enemies are left out and negative health counts as 0, so a kill costs no more than the
// health that was left.
std::map<std::string, int> EnemyHealth() {
    std::map<std::string, int> health;
    for (const SceneItemBaseCtrl* unit : SceneController::instance->enemyUnitsPooler.LiveUnits()) {
        if (unit->IsLive()) health[unit->instanceId] = std::max(unit->healthPoints, 0);
    }
    return health;
}

// An id gone from the later map lost everything; healing counts as 0 and newcomers are ignored.
// From {a: 30, b: 10} to {a: 18} the loss is 12 + 10 = 22.
int LostSince(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
    int lost = 0;
    for (const auto& [id, health] : before) {
        const auto left = now.find(id);
        lost += std::max(health - (left == now.end() ? 0 : left->second), 0);
    }
    return lost;
}

/// The enemies within a unit's range and the spread of its blast.
std::map<std::string, int> EnemiesNear(const SceneItemBaseCtrl& unit, const std::map<std::string, int>& health) {
    const Data::SceneItemData& item = *unit.itemData;
    // With range 100, radius 30 and splash 15 the reach is 100 + 15 + 20 = 135, measured along x
    // alone.
    const float reach = std::max({unit.attackRange, item.radius, 0.f}) + item.splashAttackRadius + NEARBY;
    std::map<std::string, int> near;
    for (const SceneItemBaseCtrl* enemy : SceneController::instance->enemyUnitsPooler.LiveUnits()) {
        const auto found = health.find(enemy->instanceId);
        if (found != health.end() && std::abs(enemy->GetPositionX() - unit.GetPositionX()) <= reach)
            near.insert(*found);
    }
    return near;
}

std::string NameOf(int itemId) {
    const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
    return fmt::format("{} ({})", item ? item->name : "?", itemId);
}

}  // namespace

void BattleRecord::Observe() {
    const SceneController* battle = SceneController::instance.Get();
    const bool fighting = battle && battle->warStarted && !battle->warEnded;
    if (fighting && !_fighting) _Begin();
    // Paused frames are skipped, so they count neither towards the length nor towards the share at
    // the cap.
    if (fighting && Time::Scale() > 0) _Follow();
    if (!fighting && _fighting) _End();
    _fighting = fighting;
}

int BattleRecord::Attempts(int mission) const {
    const auto found = _attempts.find(mission);
    return found == _attempts.end() ? 0 : found->second;
}

void BattleRecord::_Begin() {
    const SceneController& battle = *SceneController::instance;
    BattleRow& row = _rows.emplace_back();
    row.mission = battle.currentMission;
    row.attempt = ++_attempts[row.mission];
    row.level = battle.GetEnemyStrength().level;
    _frames = _framesAtCap = 0;
    _seen.clear();
    // Enemies left over from the last battle would be missing from the new one and pass for kills.
    _near.clear();
    _masksOn = false;
}

void BattleRecord::_Follow() {
    const SceneController& battle = *SceneController::instance;
    ++_frames;
    BattleRow& row = _rows.back();
    row.timedOut |= battle.stage && battle.stage->isTimedout;
    _framesAtCap += battle.currentCouragePoints() >= Resource(Data::ResourceIDs::COURAGE).max;
    // An enemy that loses 10 near two units adds 10 for each, so the damage summed over troops can
    // exceed the health really lost.
    const std::map<std::string, int> health = EnemyHealth();
    // Health lost by the enemies that were within a unit's reach a frame ago is that unit's doing, or partly so.
    for (const auto& [id, near] : _near) row.troops[near.itemId].damage += LostSince(near.enemies, health);
    _near.clear();
    // A mask is no unit: it is put on, and it shows on the men who wear it.
    const bool masksOn = SceneController::instance->isMaskActivatedUser;
    if (masksOn && !_masksOn) ++row.troops[Data::SceneItemIDs::MASK].deployed;
    _masksOn = masksOn;
    for (SceneItemBaseCtrl* unit : SceneController::instance->userUnitsPooler.LiveUnits()) {
        if (!unit->IsLive()) continue;
        if (masksOn && unit->isMaskActivated) row.troops[Data::SceneItemIDs::MASK].moved = true;
        const int itemId = unit->ItemId();
        TroopDeeds& deeds = row.troops[itemId];
        // An id already known keeps its entry, so startX stays where the unit was first seen.
        auto [seen, isNew] = _seen.try_emplace(unit->instanceId, Seen{itemId, unit->GetPositionX(), 0});
        if (isNew) ++deeds.deployed;
        // What cannot walk counts as moved at once; a walker that started at 100 must get past 105
        // or below 95.
        deeds.moved |= !unit->itemData->isWalkable || std::abs(unit->GetPositionX() - seen->second.startX) > LEAST_MOVE;
        deeds.hits += std::max(unit->cruelness - seen->second.hits, 0);
        // Keeping the highest count stops a drop from being counted again: 3, 1, 3 adds 3 in all.
        seen->second.hits = std::max(unit->cruelness, seen->second.hits);
        _near[unit->instanceId] = {itemId, EnemiesNear(*unit, health)};
    }
}

void BattleRecord::_End() {
    const SceneController& battle = *SceneController::instance;
    BattleRow& row = _rows.back();
    row.won = battle.warPassed;
    // Length comes from counted frames, not from a clock.
    row.seconds = static_cast<double>(_frames) * Engine::FRAME_TIME;
    row.atCap = _frames > 0 ? static_cast<double>(_framesAtCap) / static_cast<double>(_frames) : 0;
    row.rank = LocalStore::instance->currentRank();
    const int* coins = battle.earnedRewards().Find(Data::ResourceIDs::COINS);
    row.coinsWon = coins ? *coins : 0;
    row.coinsHeld = LocalStore::instance->coinCount();
}

void BattleRecord::WriteCsv(std::ostream& out) const {
    out << "mission,attempt,won,seconds,rank,coins_won,coins_held,enemy_level,timed_out,at_cap,troops\n";
    for (const BattleRow& row : _rows) {
        std::string troops;
        for (const auto& [itemId, deeds] : row.troops) {
            // Spaces and colons keep the troops in one CSV field: 12:3:1:7:40 is item 12, deployed
            // 3 times, moved, 7 hits, 40 damage.
            troops += fmt::format("{}{}:{}:{}:{}:{}", troops.empty() ? "" : " ", itemId, deeds.deployed,
                                  deeds.moved ? 1 : 0, deeds.hits, deeds.damage);
        }
        out << fmt::format("{},{},{},{:.1f},{},{},{},{},{},{:.2f},{}\n", row.mission, row.attempt, row.won ? 1 : 0,
                           row.seconds, row.rank, row.coinsWon, row.coinsHeld, row.level, row.timedOut ? 1 : 0,
                           row.atCap, troops);
    }
}

std::vector<std::string> BattleRecord::IdleTroops() const {
    // Summed over all battles, so one battle with movement and harm clears a troop that idled in
    // the others.
    std::map<int, TroopDeeds> all;
    for (const BattleRow& row : _rows) {
        for (const auto& [itemId, deeds] : row.troops) {
            TroopDeeds& sum = all[itemId];
            sum.deployed += deeds.deployed;
            sum.moved |= deeds.moved;
            sum.hits += deeds.hits;
            sum.damage += deeds.damage;
        }
    }
    std::vector<std::string> idle;
    for (const auto& [itemId, deeds] : all) {
        const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
        // Items without hit points, or unknown ones, are judged by movement alone.
        const bool mustHurt = item && item->hitPoints > 0;
        if (deeds.deployed > 0 && (!deeds.moved || (mustHurt && deeds.hits + deeds.damage == 0))) {
            idle.push_back(NameOf(itemId));
        }
    }
    return idle;
}

}  // namespace tarnholt
