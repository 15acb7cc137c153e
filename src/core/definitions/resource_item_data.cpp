/*
 * Reads a resource's starting count, limit and refill values; scene items later look these records
 * up by id for their gains.
 */
#include "core/definitions/resource_item_data.h"

#include "core/definitions/item_reader.h"

namespace tarnholt::Data {

void ResourceItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    spriteName = item.Text("C.spn");
    initialCount = item.Int("C.inc");
    max = item.Int("C.mx");
    productionRate = item.Int("C.pr");
    productionTime = item.Float("C.pdt");
}

}  // namespace tarnholt::Data
