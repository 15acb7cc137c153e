#pragma once

#include <span>
#include <vector>

namespace tarnholt {

namespace Data {
struct SceneItemData;
}

/// Those of the items that the enemy may use at the player's present rank, in the same order.
std::vector<const Data::SceneItemData*> UnlockedForEnemy(std::span<const int> itemIds);
/// The same for the enemy's whole catalog.
std::vector<const Data::SceneItemData*> GetUnlockedNPCUnits();

/// Neither a vehicle nor a dropped item: what the enemy weighs when it reads the field.
bool IsFootUnit(const Data::SceneItemData& item);

/// Moves a drop point at or beyond the enemy's end back onto the path.
float KeepShortOfEnd(float x, float end);

}  // namespace tarnholt
