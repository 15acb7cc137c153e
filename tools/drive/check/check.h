#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace tarnholt {

/// What is wrong with the content, one line each.
using Problems = std::vector<std::string>;

/// Loads all content with the game's own loaders, prints every problem, and returns whether there was none.
bool RunCheck(const Options& options);

// Each runs in a game that has entered its main scene.
void CheckSprites(Problems& problems);

}  // namespace tarnholt
