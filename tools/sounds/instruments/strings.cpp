#include <algorithm>

#include "sounds/instruments/instruments.h"

namespace tarnholt::Synth {
namespace {

/// Several players, never quite in tune or in step, heard through the resonances of a wooden body.
Wave Section(Dice& dice, double pitch, double seconds, int players) {
    Wave wave;
    for (int player = 0; player < players; ++player) {
        const double detune = 1 + 0.0025 * (player - (players - 1) / 2.0);
        wave.Add(Tone(dice, Shape::SAW, seconds, pitch * detune, {dice.Between(4.8, 6.4), 0.005, 0.0015}));
    }
    return wave.Resonate(290, 3, 1).Resonate(1400, 1.5, -0.45).Resonate(2600, 2, 0.7);
}

}  // namespace

Wave Strings(Dice& dice, Touch touch) {
    constexpr double RELEASE = 0.3;
    return Section(dice, touch.pitch, touch.seconds + RELEASE, 4)
        .LowPass(2200 + touch.pitch * 2)
        .Fade(std::min(0.2, touch.seconds / 3), RELEASE)
        .Gain(touch.force);
}

Wave Spiccato(Dice& dice, Touch touch) {
    const double seconds = touch.seconds + 0.3;
    return Section(dice, touch.pitch, seconds, 3)
        .Layer(Burst(dice, 0.06, 2400), 0.5)
        .LowPass({{0, 3600 * touch.force}, {seconds, 700}})
        .Strike(0.014)
        .Gain(touch.force);
}

Wave Harp(Dice&, Touch touch) {
    return Ring(1.8, touch.pitch, {{1, 1, 1}, {2, 0.5, 0.6}, {3, 0.25, 0.35}, {4.01, 0.12, 0.22}, {5.02, 0.06, 0.12}})
        .Fade(0.003, 0.1)
        .Gain(touch.force);
}

}  // namespace tarnholt::Synth
