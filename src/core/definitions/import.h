#pragma once

#include <string_view>

#include "core/definitions/app_config.h"

namespace tarnholt {

/// Parses the text of a definitions document. Throws a ContentError that names the item and the key path at fault.
AppConfig ImportDefinitions(std::string_view documentText);

}  // namespace tarnholt
