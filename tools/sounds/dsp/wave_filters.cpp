#include <algorithm>

#include "sounds/dsp/wave.h"

namespace tarnholt::Synth {
namespace {

constexpr size_t TUNING_STEP = 32;
constexpr double HIGHEST_CUTOFF = 0.45 * RATE;

/// How much of each of the filter's three outputs is kept. Equal shares give back the input.
struct Blend {
    double low = 0;
    double band = 0;
    double high = 0;
};

/// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Wave& Filter(Wave& wave, const Curve& frequency, double q, Blend blend) {
    const double damping = 1 / q;
    double bandState = 0;
    double lowState = 0;
    for (size_t start = 0; start < wave.samples.size(); start += TUNING_STEP) {
        const double g = std::tan(TURN / 2 * std::min(frequency.At(SecondsAt(start)), HIGHEST_CUTOFF) / RATE);
        const double scale = 1 / (1 + g * (g + damping));
        // Keeps the states out of the slow denormal range through long silences.
        lowState += 1e-20;
        for (size_t i = start; i < std::min(start + TUNING_STEP, wave.samples.size()); ++i) {
            const double high = (wave.samples[i] - (g + damping) * bandState - lowState) * scale;
            const double band = g * high + bandState;
            const double low = g * band + lowState;
            bandState = g * high + band;
            lowState = g * band + low;
            wave.samples[i] = blend.low * low + blend.band * damping * band + blend.high * high;
        }
    }
    return wave;
}

}  // namespace

Wave& Wave::LowPass(const Curve& frequency, double q) { return Filter(*this, frequency, q, {.low = 1}); }

Wave& Wave::HighPass(const Curve& frequency, double q) { return Filter(*this, frequency, q, {.high = 1}); }

Wave& Wave::BandPass(const Curve& frequency, double q) { return Filter(*this, frequency, q, {.band = 1}); }

Wave& Wave::Resonate(const Curve& frequency, double q, double boost) {
    return Filter(*this, frequency, q, {.low = 1, .band = 1 + boost, .high = 1});
}

}  // namespace tarnholt::Synth
