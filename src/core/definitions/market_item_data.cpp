/*
 * Reads a catalog as a table of ids and positions, and turns it into an ordered list.
 */
#include "core/definitions/market_item_data.h"

#include <fmt/core.h>

#include "core/definitions/item_reader.h"

namespace tarnholt::Data {

void MarketItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    items = item.Pairs("C.il");
    for (const auto& [id, position] : items) {
        // GetItems uses the position as an index into a vector of this size.
        if (position >= 0 && position < std::ssize(items)) continue;
        item.Fail("C.il", fmt::format("the position of {} must be from 0 to {}", id, items.size() - 1));
    }
}

// Ids 5, 6 and 7 at positions 2, 0 and 1 give 6, 7, 5. Positions must be distinct to fill every
// slot.
std::vector<int> MarketItemData::GetItems() const {
    std::vector<int> ids(items.size());
    for (const auto& [id, position] : items) ids.at(position) = id;
    return ids;
}

}  // namespace tarnholt::Data
