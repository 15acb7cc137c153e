/*
 * Pairs each instrument with a fixed number from -0.55 to 0.55, so that scores naming the same
 * seat agree on both.
 */
#pragma once

#include "sounds/music/band.h"

namespace tarnholt::Synth {

constexpr Seat CORNET{Cornet, 0.15};
constexpr Seat HORNS{Horn, -0.35};
constexpr Seat TROMBONES{Trombone, 0.45};
constexpr Seat TUBA{Tuba, 0.1};
constexpr Seat CLARINET{Clarinet, -0.1};
constexpr Seat FLUTE{Flute, -0.3};
// Violins and violas are both Strings and differ only in the sign of the number.
constexpr Seat VIOLINS{Strings, -0.4};
constexpr Seat VIOLAS{Strings, 0.4};
constexpr Seat SHORT_VIOLINS{Spiccato, -0.55};
constexpr Seat SHORT_CELLOS{Spiccato, 0.25};
constexpr Seat HARP{Harp, -0.55};
constexpr Seat CHIMES{Chime, 0.3};
constexpr Seat TIMPANI{Timpani, -0.15};
constexpr Seat SNARE{Snare, 0.25};
constexpr Seat BASS_DRUM{BassDrum, 0};
constexpr Seat CYMBAL{Cymbal, -0.3};

}  // namespace tarnholt::Synth
