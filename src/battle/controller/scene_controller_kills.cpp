/*
 * Settles what follows from a unit's death: the stage, the AI and the sniper check are told, the
 * death sound plays, and a dead enemy pays the player. Rage is paid at once, but courage is only
 * counted up in _gainedMoneyFromUnits. When that count reaches its limit, a bonus item falls onto
 * the field, and the count starts again once that item is itself killed.
 */
#include "battle/ai/ai_controller.h"
#include "battle/controller/battle_resources.h"
#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/sound/sound_controller.h"

namespace tarnholt {

namespace {

constexpr float DEATH_VOLUME = 0.7f;
/// A bonus falls this far in front of the enemy whose death earned it.
constexpr float BONUS_OFFSET = 0.75f;
/// One that would fall nearer than this to the start of the path is moved to the second distance.
constexpr float BONUS_START_MARGIN = 0.3f;
constexpr float BONUS_START_OFFSET = 0.5f;

}  // namespace

void SceneController::OnUnitKilled(SceneItemBaseCtrl* unit) {
    if (stage) stage->OnUnitKilled(unit);
    if (unit->isEnemy) GainResourceFromUnit(*unit);
    if (__Config::newAISystem) AIController::instance->OnUnitKilled(unit);
    if (unit->ItemId() == Data::SceneItemIDs::SNIPER) UpdateSniperPresence();
    SoundController::instance->PlaySoundEffect(unit->deadSound, false, DEATH_VOLUME);
}

void SceneController::GainResourceFromUnit(const SceneItemBaseCtrl& unit) {
    const Data::SceneItemData& item = *unit.itemData;
    // The two lists run in parallel: the count at an index belongs to the resource at the same
    // index, so they must be of equal length.
    for (size_t i = 0; i < item.gainResources.size(); ++i) {
        const int resourceId = item.gainResources[i].itemId;
        const int count = item.gainResourceCounts[i];
        if (resourceId == Data::ResourceIDs::RAGE) {
            SetCurrentRagePoints(AddUpToMax(resourceId, _currentRagePoints, count));
            Hud().RefreshItemButtons();
        } else if (resourceId == Data::ResourceIDs::COURAGE) {
            // Courage does not go to the player's points here; it moves the count towards the next
            // bonus.
            _GainMoneyFromUnit(count, unit.GetPosition());
        }
    }
}

// The bonus falls on the kill that crosses the limit. With a limit of 10 and a count of 9, a kill
// worth 3 makes 12 and drops it. Later kills find the count already past the limit and drop
// nothing until the bonus is killed and the count returns to 0; the surplus is not carried over.
void SceneController::_GainMoneyFromUnit(int count, Vec3 killedAt) {
    const int limit = Items::instance->moneyBonusThresholdLimit;
    const bool wasBelow = _gainedMoneyFromUnits < limit;
    _gainedMoneyFromUnits = SaturatingAdd(_gainedMoneyFromUnits, count);
    if (wasBelow && _gainedMoneyFromUnits >= limit) {
        CreateMoneyBonusItem(killedAt - Vec3(BONUS_OFFSET, 0, 0), [this] { _gainedMoneyFromUnits = 0; });
    }
}

// Returns null when there is no stage. A bonus too near the start is moved onto the path: with the
// start at x = 2, one meant for 2.1 lies below 2.3 and goes to 2.5, taking the start's height and
// depth as well.
SceneItemBaseCtrl* SceneController::CreateMoneyBonusItem(Vec3 position, std::function<void()> onKilled) {
    if (!stage) return nullptr;
    const Vec3 start = stage->WaypointsHelper->StartPoint;
    if (position.x < start.x + BONUS_START_MARGIN) position = start + Vec3(BONUS_START_OFFSET, 0, 0);
    SceneItemBaseCtrl* item = AddSceneItem(Data::SceneItemIDs::MONEY_BONUS_ITEM, {}, false, position);
    if (item && onKilled) item->OnItemKilledEvent.Connect(this, std::move(onKilled));
    return item;
}

}  // namespace tarnholt
