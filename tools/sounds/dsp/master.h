#pragma once

#include <string>
#include <vector>

#include "sounds/dsp/wave.h"

namespace tarnholt::Synth {

/// No finished sample goes beyond this share of full scale.
constexpr double CEILING = 0.89;

/// One channel, or left and right of equal length.
struct Clip {
    std::vector<Wave> channels;

    Clip(const Wave& mono) : channels{mono} {}
    Clip(const Wave& left, const Wave& right) : channels{left, right} {}
};

enum class Playback { ONCE, LOOP };

/// Centres the clip, brings its loudest moment to `decibels` and holds its peaks under the ceiling. A clip that plays
/// once also loses its inaudible tail; a loop keeps its seam.
void Master(Clip& clip, Playback playback, double decibels);

/// The bytes of a 16-bit PCM WAV file.
std::string EncodeWav(const Clip& clip);

}  // namespace tarnholt::Synth
