#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "sounds/dsp/curve.h"

namespace tarnholt::Synth {

constexpr int RATE = 44100;
constexpr double TURN = 2 * std::numbers::pi;

inline size_t Frames(double seconds) { return static_cast<size_t>(std::llround(seconds * RATE)); }
inline double SecondsAt(size_t frame) { return static_cast<double>(frame) * (1.0 / RATE); }
inline double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

/// One channel of sound. Every operation changes it in place and returns it, so a recipe reads as a chain.
/// Times are seconds and frequencies hertz.
class Wave {
public:
    std::vector<float> samples;

    Wave() = default;
    explicit Wave(double seconds) : samples(Frames(seconds)) {}

    double Seconds() const { return SecondsAt(samples.size()); }
    double Peak() const;
    /// The RMS of the loudest fifth of a second, not counting the deep bass that small speakers lose.
    double Loudness() const;

    /// Mixes another wave in, growing to hold it.
    Wave& Add(const Wave& other, double gain = 1, double at = 0);
    /// Mixes another wave in so that it peaks at `peak`, however loud it came.
    Wave& Layer(const Wave& other, double peak, double at = 0);

    Wave& Gain(const Curve& gain);
    /// A straight rise, then an exponential fall that reaches -60 dB as the wave ends.
    Wave& Strike(double attack = 0.0005);
    Wave& Fade(double in, double out);
    Wave& Tremolo(double frequency, double depth);
    /// Saturates to a peak of 1. An amount of 1 warms; 5 tears.
    Wave& Drive(double amount);

    Wave& LowPass(const Curve& frequency, double q = 0.707);
    Wave& HighPass(const Curve& frequency, double q = 0.707);
    Wave& BandPass(const Curve& frequency, double q);
    /// Raises one band by `boost` times itself, as a hollow body does.
    Wave& Resonate(const Curve& frequency, double q, double boost);

    /// Makes a loop of separate events: whatever rings past `seconds` is added to the start.
    Wave& Wrap(double seconds);
    /// Makes a loop of steady noise: whatever lies past `seconds` is cross-faded with the start.
    Wave& Splice(double seconds);
};

}  // namespace tarnholt::Synth
