/*
 * Builds explosions, a wreck and a falling shell from noise, crackle and struck sounds. Detonation
 * is the common core, scaling its filters and thump by one length in seconds. The clips stack it
 * with other parts and set the result outdoors; the two explosions lay their debris on afterwards,
 * which keeps it out of the echo.
 */
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

/// Earth and splinters coming down.
Wave Debris(Dice& dice, double seconds) {
    const Curve thinning{{0, 500}, {seconds, 15}};
    return Wave()
        .Layer(Crackle(dice, seconds, thinning).BandPass(2100, 1.5), 0.7)
        .Layer(Crackle(dice, seconds, thinning).BandPass(520, 3), 1)
        .Fade(seconds / 6, seconds * 0.7);
}

}  // namespace

Wave Detonation(Dice& dice, double seconds) {
    // Longer blasts are deeper: 0.8 s gives about 63 and 1.9 s about 45. The length must be above
    // zero.
    const double depth = 58 / std::pow(seconds, 0.4);
    // The points scale with the length, so a blast of any size loses most of its brightness in its
    // first twentieth.
    const Curve closing{{0, 4500}, {seconds * 0.05, 1100}, {seconds * 0.3, 380}, {seconds, 120}};
    return Wave()
        .Layer(Noise(dice, seconds).Add(Crackle(dice, seconds, 160), 9).LowPass(closing).Strike(), 1)
        .Layer(Noise(dice, seconds * 1.3).BandPass(depth * 2.2, 0.9).LowPass(400).Strike(0.03), 0.6)
        .Layer(Thump(seconds * 0.6, depth * 2.6, depth), 0.55)
        .Drive(3);
}

Clip SmallExplosion(Dice& dice) {
    return Outdoors(Detonation(dice, 0.8), 1.1, 0.3).Layer(Debris(dice, 0.8), 0.16, 0.15);
}

Clip LargeExplosion(Dice& dice) {
    const Wave blast = Detonation(dice, 1.9).Add(Detonation(dice, 1.1), 0.45, 0.12);
    return Outdoors(blast, 1.9, 0.35).Layer(Debris(dice, 1.7), 0.2, 0.3);
}

Clip Wreck(Dice& dice) {
    Wave wreck = Detonation(dice, 1.1).Layer(Clank(dice, 1.1, 210), 0.7);
    const Wave groan =
        Tone(dice, Shape::SAW, 0.8, {{0, 120}, {0.8, 62}}, {.jitter = 0.03}).BandPass(760, 7).Fade(0.2, 0.4);
    wreck.Layer(groan, 0.22, 0.2);
    for (double at = 0.22; at < 1.3; at += dice.Between(0.07, 0.22)) {
        // Scrap falls ever fainter, from about 0.22 at the first piece to 0.04 near the end. Past
        // 1.53 s the level would turn negative, so the loop has to stop before that.
        wreck.Layer(Clank(dice, 0.3, dice.Between(380, 1400)), 0.26 - at * 0.17, at);
    }
    return Outdoors(wreck, 1.2, 0.25);
}

Clip ShellWhistle(Dice& dice) {
    constexpr double SECONDS = 1.05;
    // The tone and the band of noise follow the same curve, so they fall together.
    const Curve falling{{0, 2200}, {0.5, 1700}, {SECONDS, 850}};
    return Tone(dice, Shape::SINE, SECONDS, falling, {17, 0.004, 0.002})
        .Layer(Noise(dice, SECONDS).BandPass(falling, 9), 1.2)
        .Layer(Noise(dice, SECONDS).LowPass(700).Fade(SECONDS, 0), 0.8)
        .Fade(0.55, 0.2);
}

}  // namespace tarnholt::Synth
