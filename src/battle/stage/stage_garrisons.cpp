/*
 * Places the enemies that belong to the stage itself: trench garrisons, the boss and the fixed
 * defences. The garrisons and a preset boss come when the mission is loaded, and the defences a
 * moment after the stage is initialised. A campaign boss appears only when the player first
 * reaches the last trench. Units other than the defences enter through SceneController::DropEnemy,
 * which may answer null, and then the placement is skipped.
 */
#include <algorithm>
#include <cmath>

#include "battle/ai/npc_units.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/utils/item_rules.h"
#include "engine/base/random.h"
#include "engine/platform/log.h"

namespace tarnholt {

namespace {

/// Where the boss stands on a stage that has no place for one: this far from the enemy's end.
constexpr float BOSS_INSET = 0.8f;
/// After this mission, a boss defends the last trench of every few.
constexpr int LAST_MISSION_WITHOUT_BOSSES = 200;
constexpr int MISSIONS_PER_BOSS = 5;

constexpr std::array DEFENCES{Data::SceneItemIDs::BUNKER, Data::SceneItemIDs::ARTILLERY,
                              Data::SceneItemIDs::SNIPER_TOWER, Data::SceneItemIDs::MG_TOWER};
constexpr float DEFENCE_DELAY = 1;
constexpr float MISSIONS_PER_DEFENCE = 25;
/// A defence stands this far behind its trench.
constexpr float DEFENCE_OFFSET = 2;
constexpr int UNDEFENDED_MISSION = 296;

// Reports the unit as having reached the trench, as if it had walked there, and marks its guard
// position as taken.
void PlaceInTrench(int unitId, int trenchIndex, Vec3 trench) {
    SceneItemBaseCtrl* unit = SceneController::instance->DropEnemy(unitId, trench);
    if (!unit) return;
    unit->OnEnemyUnitReachedTrench(trenchIndex);
    unit->guardPositionReached = true;
}

}  // namespace

void StageItemBaseCtrl::_InitUnitsOnTrenches() {
    // Trenches past GARRISONED_TRENCHES have no entry in the mission record and stay empty.
    const int trenchCount = std::min(TrenchCount(), Data::MissionItemData::GARRISONED_TRENCHES);
    for (int trench = 0; trench < trenchCount; ++trench) {
        const auto& garrison = missionData->trenchUnitsDataList[trench];
        if (!garrison) continue;
        // The lists units and counts run in parallel: counts of 3 and 1 put three of the first
        // kind and one of the second in this trench.
        for (size_t kind = 0; kind < garrison->units.size(); ++kind) {
            for (int i = 0; i < garrison->counts[kind]; ++i) {
                PlaceInTrench(garrison->units[kind], trench, WaypointsHelper->Trenches[trench]);
            }
        }
    }
}

void StageItemBaseCtrl::InitBoss() {
    const Data::BossItemData* record = Items::instance->GetBossItem(bossId);
    // A bossId without a record ends here, which lets OnMissionLoaded call this for any stage.
    if (!record) return;
    // With the end point at x = 60 and no place given, the boss stands at 59.2.
    const Vec3 position = BossPosition.value_or(WaypointsHelper->EndPoint - Vec3(BOSS_INSET, 0, 0));
    SceneItemBaseCtrl* boss = SceneController::instance->DropEnemy(record->linkedUnit, position);
    if (!boss) return;
    // A boss that sets off at once keeps its stride.
    if (!boss->itemData->isWalkable) boss->RenderHelper->SetState(Data::State::IDLE);
    SceneController::instance->Hud().SetBoss(*boss);
}

void StageItemBaseCtrl::InstantiateLinkedBoss() {
    SceneController& battle = *SceneController::instance;
    // The last trench can be reached more than once, since the player's front falls back when its
    // men die. The flag keeps a second boss from coming.
    if (bossInited || battle.currentMissionType != Data::MissionType::CAMPAIGN) return;
    // The first mission to pass is 205, then 210 and so on; 200 itself is still excluded.
    if (battle.currentMission <= LAST_MISSION_WITHOUT_BOSSES || battle.currentMission % MISSIONS_PER_BOSS != 0) return;

    std::vector<int> bosses = Items::instance->GetCatalog(Data::CatalogIDs::BOSSES);
    std::erase_if(bosses, [](int id) { return !Utils::IsBossUnlocked(id); });
    // Leaving before bossInited is set lets a later arrival at the last trench try again.
    if (bosses.empty()) return;
    Log::Info("init boss");
    bossId = Random::Rules().Pick(bosses);
    InitBoss();
    bossInited = true;
    battle.Hud().ShowBossScope();
}

void StageItemBaseCtrl::CreateStationaryEnemyItems() {
    const SceneController& battle = *SceneController::instance;
    if (__Config::noEnemyMode || battle.IsBossFight() || battle.currentMission == UNDEFENDED_MISSION) return;
    Invoke(DEFENCE_DELAY, [this] { _PlaceDefences(); });
}

void StageItemBaseCtrl::_PlaceDefences() {
    const auto candidates = UnlockedForEnemy(DEFENCES);
    if (candidates.empty()) return;

    SceneController& battle = *SceneController::instance;
    const int mission = battle.currentMission;
    // Mission 60 gives 60 / 25 = 2.4, rounded up to 3, plus the numeric value of the difficulty.
    const int count =
        ToInt(std::ceil(static_cast<float>(mission) / MISSIONS_PER_DEFENCE)) + static_cast<int>(GetDifficulty());
    // Defences are set from the last trench towards the player, one to a trench. Trench 0 never
    // gets one, so four trenches take at most three, however high the count.
    for (int i = 0, trench = TrenchCount() - 1; i < count && trench > 0; ++i, --trench) {
        // The mission number shifts the starting kind. With a count of 3 and four candidates,
        // mission 60 uses kinds 0, 1, 2 and mission 61 uses 1, 2, 0. The loop runs only when count
        // is above zero, so the remainder is defined.
        const Data::SceneItemData* defence = candidates[static_cast<size_t>((i + mission) % count) % candidates.size()];
        battle.AddSceneItem(defence->itemId, {}, true, WaypointsHelper->Trenches[trench] + Vec3(DEFENCE_OFFSET, 0, 0));
    }
}

}  // namespace tarnholt
