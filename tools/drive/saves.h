#pragma once

#include <filesystem>

#include "engine/storage/preferences.h"

namespace tarnholt {

class Random;

/// A player with 26 wins, rank 8 and money to spend, who has seen every lesson and hint.
PreferenceMap SeasonedSave();
/// A player somewhere in the first location, rich or poor, who may still have lessons and hints ahead.
PreferenceMap MidGameSave(Random& random);
/// A player who has won every mission, and has everything at its highest level.
PreferenceMap FinishedSave(const std::filesystem::path& assetsFolder);
/// A finished save in which many values are of the wrong type or out of range.
PreferenceMap GarbledSave(const std::filesystem::path& assetsFolder, Random& random);

}  // namespace tarnholt
