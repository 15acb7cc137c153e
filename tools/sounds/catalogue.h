#pragma once

#include <span>
#include <string_view>

#include "sounds/dsp/dice.h"
#include "sounds/dsp/master.h"

namespace tarnholt::Synth {

/// One clip of the game.
struct Entry {
    std::string_view name;
    Clip (*recipe)(Dice&);
    /// The loudness of its loudest moment, in decibels below full scale. This is the game's mix: it allows for the
    /// volume at which the clip is played and for how many of it sound at once.
    double decibels;
    Playback playback = Playback::ONCE;
};

std::span<const Entry> Catalogue();

/// The finished clip; always the same.
Clip Render(const Entry& entry);

}  // namespace tarnholt::Synth
