#pragma once

#include <string>
#include <vector>

#include "core/definitions/custom_dictionary.h"

namespace tarnholt {
class ItemReader;
}

namespace tarnholt::Data {

/// A catalog: an ordered set of item ids, such as the troops or the days of the calendar.
struct MarketItemData {
    int itemId = 0;
    /// Member id to its position, counted from 0.
    IdTable items;
    std::string name;

    void SetData(const ItemReader& item);
    /// The member ids by position.
    std::vector<int> GetItems() const;
};

}  // namespace tarnholt::Data
