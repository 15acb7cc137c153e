/*
 * Makes the raw sounds that recipes are built from: noise, clicks, pitched tones and struck
 * bodies. The random sources draw from the caller's Dice, so the order and number of draws are
 * part of the result. Clank and Knock combine a Ring for the body with a short Burst for the blow.
 */
#include "sounds/dsp/sources.h"

#include <algorithm>
#include <complex>

namespace tarnholt::Synth {
namespace {

constexpr size_t PITCH_STEP = 64;
constexpr double VIBRATO_ONSET = 0.45;
constexpr double JITTER_MEMORY = 0.9;

/// A saw whose jump is rounded over two samples, which keeps aliases out of hearing.
double Saw(double phase, double step) {
    // The step is the phase gained per sample. At phase 0 the correction gives -1 + 1 = 0, and
    // just before 1 it gives nearly 1 - 1 = 0, so both sides of the jump meet in the middle.
    const double plain = 2 * phase - 1;
    if (phase < step) return plain + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return plain - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return plain;
}

double Sample(Shape shape, double phase, double step) {
    if (shape == Shape::SINE) return std::sin(TURN * phase);
    if (shape == Shape::SAW) return Saw(phase, step);
    // Two saws half a cycle apart leave a square: at phase 0.25 this is -0.5 - 0.5 = -1, at 0.75
    // it is 1. Both edges inherit the rounding.
    return Saw(phase, step) - Saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
}

}  // namespace

Wave Noise(Dice& dice, double seconds) {
    Wave wave(seconds);
    for (float& sample : wave.samples) sample = dice.Between(-1, 1);
    return wave;
}

Wave Crackle(Dice& dice, double seconds, const Curve& clicksPerSecond) {
    Wave wave(seconds);
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        // The chance per sample is the rate divided by RATE, which averages out to the wanted
        // clicks per second. The cube keeps the sign but makes most clicks faint: 0.5 becomes
        // 0.125.
        if (dice.Between(0, RATE) < clicksPerSecond.At(SecondsAt(i)))
            wave.samples[i] = std::pow(dice.Between(-1, 1), 3);
    }
    return wave;
}

Wave Tone(Dice& dice, Shape shape, double seconds, const Curve& pitch, Waver waver) {
    Wave wave(seconds);
    double phase = dice.Between(0, 1);
    double step = 0;
    double drift = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        if (i % PITCH_STEP == 0) {
            const double time = SecondsAt(i);
            const double vibrato = std::min(time / VIBRATO_ONSET, 1.0) * std::sin(TURN * waver.rate * time);
            // The drift remembers nine tenths of itself, so it wanders instead of jumping and
            // stays within 10 either way. It moves once per PITCH_STEP samples, so changing that
            // constant also changes the speed of the tremble.
            drift = drift * JITTER_MEMORY + dice.Between(-1, 1);
            step = pitch.At(time) * (1 + waver.depth * vibrato + waver.jitter * drift) / RATE;
        }
        wave.samples[i] = Sample(shape, phase, step);
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return wave;
}

Wave Ring(double seconds, double pitch, std::initializer_list<Mode> modes) {
    Wave wave(seconds);
    for (const Mode& mode : modes) {
        // A mode at or above half the sample rate would fold back as a false lower pitch.
        if (pitch * mode.ratio >= RATE / 2.0) continue;
        const size_t frames = Frames(seconds * mode.life);
        // One complex multiplication per sample both turns and shrinks the state, down to 0.0005
        // of the gain over the mode's life. The life must not exceed 1, as the frames index the
        // wave directly.
        const auto turn = std::polar(std::pow(0.0005, 1.0 / frames), TURN * pitch * mode.ratio / RATE);
        std::complex<double> state = mode.gain;
        for (size_t i = 0; i < frames; ++i, state *= turn) wave.samples[i] += state.imag();
    }
    return wave;
}

Wave Thump(double seconds, double from, double to) {
    Wave wave(seconds);
    double phase = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = std::sin(phase);
        // The pitch has made 95% of its drop after a quarter of the length: from 150 to 50, it is
        // then at about 55.
        phase += TURN * (to + (from - to) * std::exp(-12 * SecondsAt(i) / seconds)) / RATE;
    }
    return wave.Strike();
}

Wave Burst(Dice& dice, double seconds, const Curve& centre, double q) {
    return Noise(dice, seconds).BandPass(centre, q).Strike();
}

Wave Clank(Dice& dice, double seconds, double pitch) {
    const Wave steel =
        Ring(seconds, pitch,
             {{1, 1, 1}, {1.47, 0.8, 0.8}, {2.09, 0.7, 0.7}, {2.56, 0.5, 0.5}, {3.71, 0.4, 0.4}, {5.13, 0.3, 0.25}});
    return Wave().Layer(steel, 0.7).Layer(Burst(dice, seconds / 3, pitch * 2), 0.7);
}

Wave Knock(Dice& dice, double seconds, double pitch) {
    const Wave wood = Ring(seconds, pitch, {{1, 1, 1}, {1.83, 0.5, 0.6}, {2.92, 0.3, 0.35}});
    return Wave().Layer(wood, 1).Layer(Burst(dice, seconds / 4, pitch * 3, 1.2), 0.45);
}

}  // namespace tarnholt::Synth
