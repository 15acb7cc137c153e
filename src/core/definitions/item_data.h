#pragma once

#include <string>

#include "engine/storage/json.h"

namespace tarnholt {

/// One item as it stands in the definitions document.
struct ItemData {
    int id = 0;
    std::string name;
    std::string parentGroup;
    /// The whole item object: "id", "name" and "data".
    Json data;
};

}  // namespace tarnholt
