/*
 * Selects the items that the enemy may use at the player's rank, and holds the rules for what
 * counts as a foot unit and where a drop may land.
 */
#include "battle/ai/npc_units.h"

#include "core/definitions/items.h"
#include "core/store/local_store.h"

namespace tarnholt {

namespace {

constexpr float END_MARGIN = 0.2f;

}  // namespace

std::vector<const Data::SceneItemData*> UnlockedForEnemy(std::span<const int> itemIds) {
    std::vector<const Data::SceneItemData*> unlocked;
    for (const int itemId : itemIds) {
        const Data::SceneItemData* item = Items::instance->GetSceneItemById(itemId);
        // Ids without a definition are skipped, and a rank equal to the unlock rank is enough.
        if (item && item->npcUnlockRank <= LocalStore::instance->currentRank()) unlocked.push_back(item);
    }
    return unlocked;
}

std::vector<const Data::SceneItemData*> GetUnlockedNPCUnits() {
    return UnlockedForEnemy(Items::instance->GetNPCList());
}

bool IsFootUnit(const Data::SceneItemData& item) { return !item.dragAndDrop && !item.isVehicle; }

// With the end at 30, a drop at 30 or beyond moves to 29.8, while 29.9 stays.
float KeepShortOfEnd(float x, float end) { return x >= end ? end - END_MARGIN : x; }

}  // namespace tarnholt
