#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace tarnholt {

/// The engine's options for a run with that command line, on the real display and the real clock.
EngineOptions MakeEngineOptions(const Options& options);

/// Reads the settings and enters the first scene of the engine that exists. Bad content throws a ContentError before
/// anything is saved.
void StartGame(const Options& options);

}  // namespace tarnholt
