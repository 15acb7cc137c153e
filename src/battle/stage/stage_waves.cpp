#include <cmath>

#include "battle/ai/npc_units.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"

namespace tarnholt {

namespace {

constexpr int TIMEOUT_BURSTS = 5;
constexpr int PICKS_PER_BURST = 10;
constexpr float BURST_PICK_INTERVAL = 0.15f;
constexpr float BURST_INTERVAL = 4;

constexpr int UNLIMITED_WAVES = -1;
constexpr float BOSS_WAVE_DELAY = 2;
constexpr float WAVE_PICK_INTERVAL = 0.25f;
/// Waves start at this size and interval; with the levels they grow by a unit and come a second sooner.
constexpr float SMALLEST_WAVE = 2;
constexpr float LEVELS_PER_UNIT = 18;
constexpr float LONGEST_WAVE_INTERVAL = 15;
constexpr float LEVELS_PER_SECOND = 12;

/// Units this near to a spot make it worth a special item.
constexpr float CROWD_RADIUS = 1;
constexpr float PARATROOPER_OFFSET = 4;
constexpr float GAS_OFFSET = 2.5f;

int WeighCrowdAt(float x) {
    int weight = 0;
    for (const SceneItemBaseCtrl* unit : SceneController::instance->userUnitsPooler.LiveUnits()) {
        if (IsFootUnit(*unit->itemData) && std::abs(unit->currentPositionX - x) <= CROWD_RADIUS) {
            weight += unit->hitPoints + unit->cruelness;
        }
    }
    return weight;
}

/// The leftmost x at which the enemy can drop that item.
float GetEnemyReach(int itemId, float end) {
    const Data::SceneItemData* grenade = Items::instance->GetSceneItemById(Data::SceneItemIDs::GRANADE);
    if (!grenade || !Items::instance->GetSceneItemById(itemId)->dragRangeFromFrontUnit) return -INFINITY;
    const SceneItemBaseCtrl* front = SceneController::instance->GetFrontUnitEnemy();
    return (front ? front->currentPositionX : end) - grenade->radius;
}

/// Where the player's units are thickest, if any are in reach.
std::optional<Vec3> FindBestSpot(int itemId, float end) {
    const float reach = GetEnemyReach(itemId, end);
    std::optional<Vec3> spot;
    int bestWeight = 0;
    for (const SceneItemBaseCtrl* unit : SceneController::instance->userUnitsPooler.LiveUnits()) {
        const int weight = unit->currentPositionX < reach ? 0 : WeighCrowdAt(unit->currentPositionX);
        if (weight <= bestWeight) continue;
        bestWeight = weight;
        spot = unit->GetPosition();
    }
    if (!spot) return {};
    if (itemId == Data::SceneItemIDs::PARATROOPER) spot->x += PARATROOPER_OFFSET;
    if (itemId == Data::SceneItemIDs::GAS) spot->x += GAS_OFFSET;
    spot->x = KeepShortOfEnd(spot->x, end);
    return spot;
}

}  // namespace

/// When the mission's time runs out, the enemy floods the field.
Sequence StageItemBaseCtrl::_RunTimeout() {
    co_await Seconds(missionData->timeout);
    if (SceneController::instance->warEnded) co_return;
    isTimedout = true;
    SceneController::instance->Hud().OnTimeout();

    for (int burst = 0; burst < TIMEOUT_BURSTS; ++burst) {
        for (int pick = 0; pick < PICKS_PER_BURST; ++pick) {
            // As with the waves: once the battle is decided, nobody comes any more.
            if (!SceneController::instance->IsWarRunning()) co_return;
            const int unitId = _picker._GetUsableAttackUnitId();
            if (unitId == EnemyPicker::NONE) continue;
            if (!EnemyPicker::IsSpecialItem(unitId)) SceneController::instance->DropEnemy(unitId);
            co_await Seconds(BURST_PICK_INTERVAL);
        }
        co_await Seconds(BURST_INTERVAL);
    }
}

/// The enemy's attacks when its AI is switched off.
Sequence StageItemBaseCtrl::_RunWaves() {
    if (bossId != NO_BOSS) co_await Seconds(BOSS_WAVE_DELAY);
    const SceneController::EnemyStrength enemy = SceneController::instance->GetEnemyStrength();
    const auto level = static_cast<float>(enemy.level);
    const int size = ToInt(std::ceil(level / LEVELS_PER_UNIT + SMALLEST_WAVE)) + enemy.difficulty;
    const float interval = LONGEST_WAVE_INTERVAL - level / LEVELS_PER_SECOND - static_cast<float>(enemy.difficulty);

    const int waveCount = missionData->maximumWavesCount;
    for (int wave = 0; waveCount == UNLIMITED_WAVES || wave < waveCount; ++wave) {
        // Once the battle is decided the result window stands over the field, and nobody comes any more.
        if (!SceneController::instance->IsWarRunning()) co_return;
        for (int pick = 0; pick < size; ++pick) {
            const int unitId = _picker._GetUsableAttackUnitId();
            if (unitId == EnemyPicker::NONE) continue;
            _SendInWave(unitId);
            co_await Seconds(WAVE_PICK_INTERVAL);
        }
        co_await Seconds(interval);
    }
}

void StageItemBaseCtrl::_SendInWave(int unitId) {
    if (!EnemyPicker::IsSpecialItem(unitId)) {
        SceneController::instance->DropEnemy(unitId);
    } else if (const std::optional<Vec3> spot = FindBestSpot(unitId, WaypointsHelper->EndPoint.x)) {
        SceneController::instance->DropEnemy(unitId, *spot);
    }
}

}  // namespace tarnholt
