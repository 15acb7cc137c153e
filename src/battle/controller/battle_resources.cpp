/*
 * Looks up resource records and adds to a stock within the limits of its record.
 */
#include "battle/controller/battle_resources.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/definitions/items.h"
#include "engine/base/content_error.h"

namespace tarnholt {

const Data::ResourceItemData& Resource(int resourceId) {
    const Data::ResourceItemData* resource = Items::instance->GetResourceItem(resourceId);
    if (!resource) throw ContentError(fmt::format("there is no resource {}", resourceId));
    return *resource;
}

int AddUpToMax(int resourceId, int held, int amount) {
    // With a maximum of 100, 90 + 30 gives 100 and 10 - 25 gives 0. A stock already above the
    // maximum is cut down to it even when the amount is 0.
    return std::max(0, std::min(SaturatingAdd(held, amount), Resource(resourceId).max));
}

}  // namespace tarnholt
