#pragma once

#include "sounds/dsp/wave.h"

namespace tarnholt::Synth {

struct Room {
    /// The time to die away by 60 dB.
    double seconds;
    /// The frequency above which it dies sooner.
    double brightness;
    /// Stretches every reflection. Two rooms of slightly different size make a stereo pair.
    double size = 1;
};

/// The room's answer alone, without the sound that caused it.
Wave Reverb(const Wave& dry, Room room);
/// The sound in open country: a few dull echoes and a rolling tail.
Wave Outdoors(const Wave& dry, double seconds, double wet);
/// The sound in a bright hall.
Wave Indoors(const Wave& dry, double seconds, double wet);

}  // namespace tarnholt::Synth
