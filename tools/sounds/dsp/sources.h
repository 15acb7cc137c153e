#pragma once

#include <initializer_list>

#include "sounds/dsp/dice.h"
#include "sounds/dsp/wave.h"

namespace tarnholt::Synth {

enum class Shape { SINE, SAW, SQUARE };

/// How far a pitch strays, as shares of itself: a vibrato that sets in gradually, and a random tremble.
struct Waver {
    double rate = 5;
    double depth = 0;
    double jitter = 0;
};

/// One way in which a struck thing rings.
struct Mode {
    double ratio;
    double gain;
    /// As a share of the whole sound's length.
    double life;
};

Wave Noise(Dice& dice, double seconds);
/// Sparse clicks of uneven strength: debris, rain, embers.
Wave Crackle(Dice& dice, double seconds, const Curve& clicksPerSecond);
Wave Tone(Dice& dice, Shape shape, double seconds, const Curve& pitch, Waver waver = {});
Wave Ring(double seconds, double pitch, std::initializer_list<Mode> modes);
/// A dying sine that drops in pitch: the weight under a shot, a drum or a footfall.
Wave Thump(double seconds, double from, double to);
/// A dying band of noise.
Wave Burst(Dice& dice, double seconds, const Curve& centre, double q = 0.7);
/// Steel on steel.
Wave Clank(Dice& dice, double seconds, double pitch);
/// Wood on wood.
Wave Knock(Dice& dice, double seconds, double pitch);

}  // namespace tarnholt::Synth
