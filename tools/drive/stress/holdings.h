#pragma once

#include <map>
#include <string>

#include "engine/storage/preferences.h"

namespace tarnholt {

/// What a player owns or is owed, read from a save alone: money, boosters, crates, levels, wins and claimed days. It
/// does not change when a reward is credited, so every fair deal changes it exactly once. Nothing that is 0 is listed.
using Holdings = std::map<std::string, int>;

Holdings HoldingsOf(const PreferenceMap& save);
bool HasCrates(const Holdings& holdings);
/// Such as "coin_count -500, crate_291 +1".
std::string DescribeChange(const Holdings& from, const Holdings& to);

}  // namespace tarnholt
