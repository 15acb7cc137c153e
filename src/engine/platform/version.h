#pragma once

#include <string>

namespace tarnholt {

/// "1.0.0"
std::string AppVersion();
/// The version of the library under the engine: "SDL 2.26.5".
std::string EngineVersion();

}  // namespace tarnholt
