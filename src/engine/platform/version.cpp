/*
 * Reports the program's own version and, at run time, that of the SDL library actually loaded.
 */
#include "engine/platform/version.h"

#include <SDL_version.h>
#include <fmt/core.h>

namespace tarnholt {

std::string AppVersion() { return TARNHOLT_VERSION; }

std::string EngineVersion() {
    SDL_version version;
    SDL_GetVersion(&version);
    return fmt::format("SDL {}.{}.{}", version.major, version.minor, version.patch);
}

}  // namespace tarnholt
