#pragma once

#include <filesystem>

#include "app/options.h"

namespace tarnholt {

/// How the test player plays: well; as well, but at a person's pace; with riflemen alone and never an upgrade; or not
/// at all once the lessons are over.
enum class PlayStyle { GOOD, STEADY, LAZY, IDLE };

/// A run of the test player, which starts from an empty save and plays the campaign through taps and drags alone.
struct Autoplay {
    Options options;
    int untilMission = 320;
    PlayStyle style = PlayStyle::GOOD;
    /// One row a battle; nothing is written when empty.
    std::filesystem::path report;
};

/// Plays until the campaign mission `untilMission` is won. Answers false, with a message and a screenshot, when the
/// player gets no further.
bool RunAutoplay(const Autoplay& autoplay);

}  // namespace tarnholt
