/*
 * Fills the level records of units, bosses, players and boosters from imported items. Level
 * lookups go by list position, so the level parsed here does not affect which record they find.
 */
#include "core/definitions/level_data.h"

#include <cmath>

#include "core/config.h"
#include "core/definitions/item_reader.h"
#include "core/item_ids.h"
#include "core/utils/text.h"
#include "core/utils/value_readers.h"

namespace tarnholt::Data {

namespace {

// Stands in for a missing threshold, so a rank without one is not reached by any smaller xp total.
constexpr int UNREACHABLE_XP = 999999;

}  // namespace

void UnitLevelItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    const std::vector<std::string> nameParts = Utils::Split(item.Name(), '_');
    // Has to come before the second part is read, since a name without '_' has none.
    if (nameParts.size() < 2) item.Fail("name", "expected the level after a '_', as in LEVEL_3");
    level = Utils::ParseStringToInt(nameParts[1]);
    cost = item.Cost("C.c");
    rewards = item.ScaledPairs("C.r", {ResourceIDs::XP});
    // Rounds up to a whole rank: with a multiplier of 1.5, rank 3 becomes 5.
    unlockRank = ToInt(std::ceil(__Config::unitLevelUpgradeMultiplier * static_cast<float>(item.Int("C.ur", 1))));
}

void PlayerLevelItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    requiredXP = item.Int("C.rxp", UNREACHABLE_XP);
}

void BoosterLevelItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    cost = item.Cost("C.c");
}

}  // namespace tarnholt::Data
