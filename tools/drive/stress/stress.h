#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/options.h"

namespace tarnholt {

/// The attempts to break the game; docs/testing.md describes them. Each is a series of trials with consecutive seeds,
/// from that of the options on. Each prints the trials that fail, and answers whether there was none.
struct Stress {
    Options options;
    /// Where a failed trial leaves what is needed to see it again.
    std::filesystem::path findsFolder = std::filesystem::temp_directory_path();

    int64_t frames = 0;
    int kills = 0;
    /// Empty for all in turn.
    std::string format;
    /// Fuzzing ends with this many trials, or else after these minutes.
    int trials = 0;
    double minutes = 0;

    uint64_t FirstSeed() const { return options.seed.value_or(1); }
};

/// Plays at random.
bool RunMonkey(const Stress& stress);
/// Kills the game while it spends and earns, and examines the save.
bool RunKills(const Stress& stress);
/// Feeds the game damaged documents.
bool RunFuzz(const Stress& stress);

}  // namespace tarnholt
