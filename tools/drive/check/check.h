#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace tarnholt {

/// What is wrong with the content, one line each.
using Problems = std::vector<std::string>;

/// Loads all content with the game's own loaders, prints every problem, and returns whether there was none.
bool RunCheck(const Options& options);

/// Runs a loader, and turns the ContentError that it may throw into a problem.
void TryLoading(Problems& problems, const std::function<void()>& load);

// Each runs in a game that has entered its main scene.
/// Every sprite, figure, effect, projectile, stage, background and sound file loads.
void CheckAssets(Problems& problems);
/// Every id and every name in the definitions stands for something.
void CheckReferences(Problems& problems);
/// The definitions hold what the game's rules take for granted.
void CheckRules(Problems& problems);

}  // namespace tarnholt
