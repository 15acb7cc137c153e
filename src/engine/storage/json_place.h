#pragma once

#include "engine/storage/json.h"

namespace tarnholt {

/// Where a parsed node stood, for error messages. The root's step is the document's name.
struct Json::Place {
    std::shared_ptr<const Place> parent;
    std::variant<std::string, size_t> step;

    std::string Describe() const;
};

}  // namespace tarnholt
