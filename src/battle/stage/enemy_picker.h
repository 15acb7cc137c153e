#pragma once

#include <map>

namespace tarnholt {

namespace Data {
struct SceneItemData;
}

/// Draws the enemies of a time-out or a wave at random, weighted by their definitions, and keeps each kind to its
/// preparation time and its limit.
class EnemyPicker {
public:
    static constexpr int NONE = -1;

    /// Gas, the aircraft, the grenade and the paratrooper, which are dropped on a spot and do not march in.
    static bool IsSpecialItem(int itemId);

    /// NONE when no kind is usable now.
    int _GetUsableAttackUnitId();

private:
    bool _IsUsable(const Data::SceneItemData& item);

    std::map<int, double> _npcItemLastUsedTimes;
};

}  // namespace tarnholt
