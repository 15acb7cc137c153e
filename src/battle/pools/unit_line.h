#pragma once

#include <span>
#include <vector>

namespace tarnholt {

class SceneItemBaseCtrl;

/// The live units of one pool, from left to right. Every unit looks for a target in every frame, and this keeps the
/// cost of that down to the units within its reach.
class UnitLine {
public:
    struct Entry {
        float x;
        /// The unit's slot in its pool, by which the rules break ties.
        int slot;
        SceneItemBaseCtrl* unit;
    };

    /// Adds the unit, or moves it when it is in the line already.
    void Place(const Entry& entry);
    void Remove(int slot);

    /// The units at most `left` to the left and `right` to the right of x. The span holds until the line changes.
    std::span<const Entry> Around(float x, float left, float right) const;

private:
    static constexpr int ABSENT = -1;

    void _Put(int index, const Entry& entry);

    std::vector<Entry> _entries;
    std::vector<int> _indexOfSlot;
};

}  // namespace tarnholt
