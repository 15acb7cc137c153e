/*
 * Chooses the next enemy kind by weighted lot among the unlocked ones. A drawn kind that is not
 * ready or has reached its limit is struck from the list and the lot is drawn again, until one is
 * usable or the list is empty. The times of last use live in the picker, so its draws over a
 * battle must go through the same object.
 */
#include "battle/stage/enemy_picker.h"

#include <numeric>

#include "battle/ai/npc_units.h"
#include "battle/controller/scene_controller.h"
#include "core/definitions/scene_item_data.h"
#include "core/item_ids.h"
#include "engine/base/random.h"

namespace tarnholt {

using namespace Data::SceneItemIDs;

namespace {

using Candidates = std::vector<const Data::SceneItemData*>;

int WeightOf(const Data::SceneItemData* item) { return ToInt(item->probablility * 100); }

// Weights 50, 30 and 20 with ticket 60: 60 passes the first and becomes 10, which falls within the
// second. The list must not be empty, and the ticket must stay below the total or the walk would
// run past the end.
Candidates::const_iterator Draw(const Candidates& candidates) {
    const int total = std::transform_reduce(candidates.begin(), candidates.end(), 0, SaturatingAdd, WeightOf);
    int ticket = Random::Rules().Int(0, total);
    auto drawn = candidates.begin();
    while (ticket >= WeightOf(*drawn)) ticket -= WeightOf(*drawn++);
    return drawn;
}

}  // namespace

bool EnemyPicker::IsSpecialItem(int itemId) {
    return itemId == GAS || itemId == AIRCRAFT || itemId == GRANADE || itemId == PARATROOPER;
}

int EnemyPicker::_GetUsableAttackUnitId() {
    Candidates candidates = GetUnlockedNPCUnits();
    // Kinds without weight can never be drawn; removing them also keeps the total above zero for
    // as long as the list has entries.
    std::erase_if(candidates, [](const Data::SceneItemData* item) { return WeightOf(item) <= 0; });
    while (!candidates.empty()) {
        const auto drawn = Draw(candidates);
        const Data::SceneItemData& item = **drawn;
        if (_IsUsable(item)) {
            _npcItemLastUsedTimes[item.itemId] = Time::Now();
            return item.itemId;
        }
        candidates.erase(drawn);
    }
    return NONE;
}

bool EnemyPicker::_IsUsable(const Data::SceneItemData& item) {
    // A special item starts to prepare when it is first drawn, and is half ready by then.
    const double firstTime = IsSpecialItem(item.itemId) ? Time::Now() - item.npcPrepareTime * 0.5 : 0;
    // Only the first draw stores firstTime; later ones read what is there. A special item with a
    // preparation time of 20, first drawn at 100, is entered as used at 90 and becomes usable at
    // 110.
    const double lastUsed = _npcItemLastUsedTimes.try_emplace(item.itemId, firstTime).first->second;
    if (Time::Now() - lastUsed < item.npcPrepareTime) return false;

    const SceneController& battle = *SceneController::instance;
    if (item.itemId == GAS && battle.isGasAttackUser) return false;
    // A limit of zero or less means no limit.
    return item.npcItemLimit <= 0 || battle.GetEnemyUnitCount(item.itemId) < item.npcItemLimit;
}

}  // namespace tarnholt
