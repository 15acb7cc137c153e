#pragma once

#include "core/enums.h"

namespace tarnholt::Data {
struct BoosterLevelItemData;
struct SceneItemData;
}  // namespace tarnholt::Data

namespace tarnholt::Utils {

/// Vehicles unlock by the wins in the first location, other units by rank. An unknown id is locked.
bool IsItemLocked(int itemId);
bool IsBossUnlocked(int bossId);

/// A statistic at a level. Units start at level 0, bosses at level 1.
float GetLevelItemValue(const Data::SceneItemData& sceneItemData, int level, bool isBossItem, Data::StatType type);

/// Null beyond the top level, and for a booster that has no levels.
const Data::BoosterLevelItemData* GetBoosterLevelItem(int boosterId, int level);

/// The boss that fights as this scene item, or -1.
int GetBossItemFromUnit(int unitId);

}  // namespace tarnholt::Utils
