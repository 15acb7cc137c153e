/*
 * Keeps entries sorted by x, with a table from slot to index so that a unit is found without a
 * search. Every shift goes through _Put, which updates both together.
 */
#include "battle/pools/unit_line.h"

#include <algorithm>
#include <utility>

namespace tarnholt {

void UnitLine::Place(const Entry& entry) {
    if (entry.slot >= std::ssize(_indexOfSlot)) _indexOfSlot.resize(entry.slot + 1, ABSENT);
    int index = _indexOfSlot[entry.slot];
    if (index == ABSENT) {
        // A new entry starts at the right end and moves left to its place.
        index = static_cast<int>(_entries.size());
        _entries.push_back(entry);
    }

    // A step passes few neighbours, so shifting them is cheaper than any search.
    for (; index > 0 && _entries[index - 1].x > entry.x; --index) _Put(index, _entries[index - 1]);
    // With entries at 1, 4 and 6, moving the first to 5 shifts 4 down to index 0 and stops before
    // 6, leaving index 1 for the unit.
    for (; index + 1 < std::ssize(_entries) && _entries[index + 1].x < entry.x; ++index) {
        _Put(index, _entries[index + 1]);
    }
    _Put(index, entry);
}

void UnitLine::Remove(int slot) {
    if (slot >= std::ssize(_indexOfSlot) || _indexOfSlot[slot] == ABSENT) return;
    for (int index = std::exchange(_indexOfSlot[slot], ABSENT); index + 1 < std::ssize(_entries); ++index) {
        _Put(index, _entries[index + 1]);
    }
    // After the shift the last entry is a duplicate, or the removed one itself.
    _entries.pop_back();
}

std::span<const UnitLine::Entry> UnitLine::Around(float x, float left, float right) const {
    const auto isTooFarLeft = [=](const Entry& entry) { return x - entry.x > left; };
    const auto isNotTooFarRight = [=](const Entry& entry) { return entry.x - x <= right; };

    // For x = 10, left = 3 and right = 5, entries at 6, 8, 12 and 16 give the span from 8 to 12.
    const auto first = std::partition_point(_entries.begin(), _entries.end(), isTooFarLeft);
    if (first == _entries.end() || !isNotTooFarRight(*first)) return {};
    return {first, std::partition_point(first, _entries.end(), isNotTooFarRight)};
}

void UnitLine::_Put(int index, const Entry& entry) {
    _entries[index] = entry;
    _indexOfSlot[entry.slot] = index;
}

}  // namespace tarnholt
