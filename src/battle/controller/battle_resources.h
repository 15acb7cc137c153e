#pragma once

#include "core/definitions/resource_item_data.h"

namespace tarnholt {

/// The record of a resource that the rules cannot do without. A missing one is a ContentError.
const Data::ResourceItemData& Resource(int resourceId);

/// `held + amount`, kept between 0 and the resource's maximum.
int AddUpToMax(int resourceId, int held, int amount);

}  // namespace tarnholt
