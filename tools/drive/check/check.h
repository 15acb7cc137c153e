#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/options.h"

namespace tarnholt {

/// What is wrong with the content, one line each.
using Problems = std::vector<std::string>;
/// The texts that pass through localization, each with the first place where it was found.
using TextUses = std::map<std::string, std::string>;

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
/// The texts of the definitions that the game shows in the player's language.
void CollectContentTexts(TextUses& texts);

/// The localization table is well formed, and it translates those texts and every text that the windows look up
/// into every language. It opens the windows in games of its own, so it runs after the others.
void CheckTranslations(const Options& options, std::string_view table, TextUses texts, Problems& problems);

}  // namespace tarnholt
