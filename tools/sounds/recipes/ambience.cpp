/*
 * Makes four stereo backgrounds that loop. Three of them run a one-channel recipe twice on the
 * same dice, so the two sides differ by chance alone, while the distant war spreads its sounds
 * over both channels itself. Separate events are brought back to the loop's length with Wrap, and
 * steady noise is made too long and joined with Splice.
 */
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

// Seconds of noise made beyond the loop for Splice to work with: the rain makes 10 s for a loop of
// 9.
constexpr double SPLICE = 1;

/// The same recipe made twice with different luck is as wide as sound can be.
Clip Wide(Dice& dice, Wave (*side)(Dice&)) { return {side(dice), side(dice)}; }

Wave Column(Dice& dice) {
    constexpr int PACES = 16;
    constexpr int MEN = 4;
    constexpr double PACE = 0.5;
    Wave column;
    for (int pace = 0; pace < PACES; ++pace) {
        for (int man = 0; man < MEN; ++man) {
            // The first man may step anywhere in the half second, while the others keep within
            // 0.11 s of the beat. Their levels climb from 0.5 to 0.86.
            const double at = pace * PACE + dice.Between(0, man == 0 ? PACE : 0.11);
            column.Add(Footfall(dice), 0.5 + 0.12 * man, at);
        }
    }
    // Wrap comes last so that the echo is wrapped along with the steps; 16 paces of 0.5 s make a
    // loop of 8 s.
    return Outdoors(column.LowPass(2600), 0.6, 0.25).Wrap(PACES * PACE);
}

Wave Downpour(Dice& dice) {
    constexpr double LOOP = 9;
    // A tremolo of 2 / LOOP swells a whole number of times per loop, so the level matches at the
    // seam.
    return Wave()
        .Layer(Noise(dice, LOOP + SPLICE).BandPass(2400, 0.4).LowPass(6500).Tremolo(2 / LOOP, 0.2), 0.5)
        .Layer(Noise(dice, LOOP + SPLICE).BandPass(330, 0.6), 0.2)
        .Layer(Crackle(dice, LOOP + SPLICE, 500).BandPass(3600, 2), 0.8)
        .Layer(Crackle(dice, LOOP + SPLICE, 35).BandPass(1250, 9), 0.45)
        .Splice(LOOP);
}

Wave Gusts(Dice& dice) {
    constexpr double LOOP = 16;
    // Force runs from calm at 0 to strong at 1: between 220 and 620, a force of 0.5 gives 420
    // before the dice vary it. Both ends of the curve use 0.2, so the wind leaves off about where
    // it began.
    const auto gust = [&dice](double calm, double strong) {
        const auto at = [&](double seconds, double force) {
            return Curve::Point{seconds * dice.Vary(0.04), calm + (strong - calm) * force * dice.Vary(0.12)};
        };
        return Curve{at(0, 0.2),   at(3, 0.8), at(5.5, 0.25), at(7, 0.5),
                     at(8.5, 0.3), at(11, 1),  at(14, 0.1),   at(LOOP, 0.2)};
    };
    return Wave()
        .Layer(Noise(dice, LOOP + SPLICE).BandPass(gust(220, 620), 1.3).LowPass(1800).Gain(gust(0.3, 1)), 1)
        .Layer(Noise(dice, LOOP + SPLICE).BandPass(gust(480, 980), 24).Gain(gust(0.05, 1)), 0.45)
        .Splice(LOOP);
}

Wave FarMachineGun(Dice& dice) {
    Wave burst;
    const double length = dice.Between(0.4, 1.2);
    // Rounds come 0.115 s apart, so a burst of 1 s holds nine.
    for (double at = 0; at < length; at += 0.115) burst.Add(Burst(dice, 0.08, 620, 1.4), 1, at);
    return burst.LowPass(1200);
}

}  // namespace

Clip Footsteps(Dice& dice) { return Wide(dice, Column); }

Clip Rain(Dice& dice) { return Wide(dice, Downpour); }

Clip Wind(Dice& dice) { return Wide(dice, Gusts); }

Clip DistantWar(Dice& dice) {
    constexpr double LOOP = 29;
    Clip clip{Wave(), Wave()};
    // Shares a sound between the channels: at 0.15 the left gets 85 percent of the peak and the
    // right 15. The range keeps every sound audible on both sides.
    const auto scatter = [&](const Wave& sound, double peak, double at) {
        const double right = dice.Between(0.15, 0.85);
        clip.channels[0].Layer(sound, peak * (1 - right), at);
        clip.channels[1].Layer(sound, peak * right, at);
    };
    for (double at = 0.5; at < LOOP; at += dice.Between(0.7, 3.2)) {
        Wave gun = Detonation(dice, dice.Between(1.1, 2.2));
        gun.LowPass(dice.Between(170, 480)).Fade(0.02, 0);
        scatter(gun, dice.Between(0.45, 1), at);
    }
    for (double at = 2; at < LOOP; at += dice.Between(3, 7)) scatter(FarMachineGun(dice), 0.2, at);
    for (double at = 1; at < LOOP; at += dice.Between(0.3, 2)) scatter(Burst(dice, 0.12, 750).LowPass(1300), 0.16, at);

    double size = 1.5;
    for (Wave& side : clip.channels) {
        // The size grows from 1.7 to 1.9 between the sides, so their reverbs differ. The reverb
        // must be added before Wrap, or its tail would miss the loop.
        side.Add(Reverb(side, {3, 1400, size += 0.2}), 0.8).Wrap(LOOP);
        // The rumble is already spliced to the loop's length, so it goes in after the reverb and
        // the Wrap.
        side.Layer(Noise(dice, LOOP + SPLICE).BandPass(120, 0.8).LowPass(350).Splice(LOOP), 0.09);
    }
    return clip;
}

}  // namespace tarnholt::Synth
