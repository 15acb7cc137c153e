/*
 * Makes the sounds of soldiers and their gear by stacking brief thumps, knocks, clanks and
 * filtered noise. The last argument of Layer or Add sets when a part starts, and those offsets
 * tell the story of each clip. Footfall serves other recipes too, from the marching column to the
 * death cries, so a change to it is heard in all of them.
 */
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

Wave Swish(Dice& dice, double seconds, double pitch) {
    // The band peaks at 40 percent of the length, just where the fade in ends and the fade out
    // begins. For 0.3 s at 1300 it climbs from 520 to 1300 at 0.12 s, then sinks to 585.
    const Curve passing{{0, pitch * 0.4}, {seconds * 0.4, pitch}, {seconds, pitch * 0.45}};
    return Noise(dice, seconds).BandPass(passing, 2).LowPass(pitch * 3).Fade(seconds * 0.4, seconds * 0.6);
}

}  // namespace

// The dice shift the pitch of the thump, the burst and the crackle separately, so repeated steps
// don't sound like copies.
Wave Footfall(Dice& dice) {
    return Wave()
        .Layer(Thump(0.11, 150 * dice.Vary(0.15), 70), 0.6)
        .Layer(Burst(dice, 0.13, 420 * dice.Vary(0.25)), 0.7)
        .Layer(Crackle(dice, 0.2, 1400).BandPass(1700 * dice.Vary(0.3), 1).Strike(0.02), 0.45, 0.015);
}

Clip Throw(Dice& dice) { return Wave().Layer(Clank(dice, 0.09, 2900), 0.3).Layer(Swish(dice, 0.3, 1300), 1, 0.03); }

Clip GasHiss(Dice& dice) {
    Wave leak = Noise(dice, 2).BandPass({{0, 5200}, {2, 2600}}, 1.3).LowPass(7000).Tremolo(11, 0.2).Fade(0.08, 1.6);
    // The valve clanks first, the thump follows at 0.06 s and the leak at 0.07.
    return Wave().Layer(Clank(dice, 0.2, 620), 0.8).Layer(Thump(0.14, 300, 120), 1, 0.06).Layer(leak, 0.75, 0.07);
}

/// The strap's snap, then a breath in and out through the filter.
Clip MaskOn(Dice& dice) {
    const auto breath = [&dice](double seconds, double pitch) {
        return Noise(dice, seconds)
            .BandPass(pitch, 4)
            .Resonate(pitch * 2.3, 6, 4)
            .LowPass(3500)
            .Fade(seconds / 2, seconds / 2);
    };
    // The first breath ends at 0.22 + 0.45 = 0.67 s, just ahead of the knock at 0.68 and the lower
    // breath at 0.7.
    return Wave()
        .Layer(Swish(dice, 0.14, 1900), 0.4)
        .Layer(Knock(dice, 0.07, 380), 1, 0.12)
        .Layer(breath(0.45, 1050), 0.55, 0.22)
        .Layer(Knock(dice, 0.03, 900), 0.25, 0.68)
        .Layer(breath(0.6, 560), 0.6, 0.7);
}

/// An officer's whistle has two pipes that beat against each other.
Clip TrenchWhistle(Dice& dice) {
    const auto blast = [&dice](double seconds) {
        Wave pipes;
        for (const double pitch : {1870.0, 2210.0}) {
            // A blast must last more than 0.1 s, or the point at seconds - 0.06 would come before
            // the one at 0.04. The shorter blast, 0.16 s, puts it at 0.1.
            const Curve blown{
                {0, pitch * 0.92}, {0.04, pitch}, {seconds - 0.06, pitch * 1.008}, {seconds, pitch * 0.95}};
            pipes.Add(Tone(dice, Shape::SINE, seconds, blown, {.jitter = 0.002}));
            pipes.Layer(Noise(dice, seconds).BandPass(blown, 10), 0.45);
        }
        return pipes.Tremolo(34, 0.35).Drive(1).Fade(0.015, 0.05);
    };
    // The short blast is over at 0.16 s, which leaves a gap of 0.06 before the long one.
    return Outdoors(blast(0.16).Add(blast(0.65), 1, 0.22), 0.9, 0.3);
}

/// Boots and a shouldered rifle.
Clip Deploy(Dice& dice) {
    return Footfall(dice)
        .Add(Footfall(dice), 0.9, 0.13)
        .Layer(Swish(dice, 0.16, 2200), 0.25)
        .Layer(Clank(dice, 0.07, 1500), 0.5, 0.09)
        .Layer(Clank(dice, 0.1, 1100), 0.65, 0.2);
}

Clip Place(Dice& dice) {
    const Wave load = Footfall(dice).Layer(Thump(0.3, 170, 62), 1).Layer(Knock(dice, 0.18, 210), 0.9);
    // Layer changes the wave it is called on, so the constant load is copied first.
    return Outdoors(Wave(load).Layer(Clank(dice, 0.25, 640), 0.4, 0.07).Drive(1.6), 0.5, 0.15);
}

Clip Parachute(Dice& dice) {
    // A fast flutter runs until the canopy catches at 0.27 s with a burst and a thump, then a
    // slower, lower one takes over.
    return Wave()
        .Layer(Swish(dice, 0.35, 1500).Tremolo(27, 0.7), 0.55)
        .Layer(Burst(dice, 0.3, 280), 1, 0.27)
        .Layer(Thump(0.25, 160, 75), 0.6, 0.27)
        .Layer(Swish(dice, 1, 850).Tremolo(12, 0.65), 0.35, 0.3);
}

}  // namespace tarnholt::Synth
