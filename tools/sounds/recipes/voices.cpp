#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

/// The first three resonances of a man's mouth.
struct Vowel {
    double first;
    double second;
    double third;
};

constexpr Vowel AH{780, 1220, 2600};
constexpr Vowel UH{620, 1150, 2450};
constexpr Vowel OH{500, 850, 2500};
constexpr Vowel OO{340, 760, 2350};
constexpr Vowel EE{340, 2150, 2900};
constexpr Vowel ER{480, 1300, 1750};

struct Cry {
    double seconds;
    /// The pitch at the top of the cry, which starts below it and sags away.
    double pitch;
    Vowel opening;
    Vowel held;
    Vowel closing;
    double rasp;
    /// Above 1 for a bigger chest and a darker voice.
    double size = 1;
};

Wave Throat(Dice& dice, const Cry& cry) {
    const Curve contour{{0, cry.pitch * 0.72},
                        {cry.seconds * 0.16, cry.pitch},
                        {cry.seconds * 0.5, cry.pitch * 0.9},
                        {cry.seconds, cry.pitch * 0.52}};
    return Tone(dice, Shape::SAW, cry.seconds, contour, {7.5, 0.03, 0.008 + 0.02 * cry.rasp})
        .Tremolo(cry.pitch * 0.29, cry.rasp)
        .Add(Noise(dice, cry.seconds).HighPass(500).Gain({{0, 1}, {0.05, 0.35}, {cry.seconds, 0.8}}), 0.35)
        .LowPass({{0, 2500}, {cry.seconds * 0.2, 5000}, {cry.seconds, 1600}});
}

Wave Voice(Dice& dice, const Cry& cry) {
    const auto track = [&cry](double Vowel::*formant) {
        return Curve{{0, cry.opening.*formant / cry.size},
                     {cry.seconds * 0.2, cry.held.*formant / cry.size},
                     {cry.seconds * 0.45, cry.held.*formant / cry.size},
                     {cry.seconds * 0.85, cry.closing.*formant / cry.size}};
    };
    // Resonant low-passes in a row give the formants a real mouth's balance by themselves.
    return Throat(dice, cry)
        .LowPass(track(&Vowel::first), 5)
        .LowPass(track(&Vowel::second), 8)
        .Resonate(track(&Vowel::third), 12, 40)
        .Resonate(3400 / cry.size, 12, 40)
        .HighPass(140 / cry.size)
        .Drive(1.5)
        .Fade(0.025, cry.seconds * 0.5);
}

/// The cry, and the man hitting the ground.
Clip Death(Dice& dice, const Cry& cry) {
    return Outdoors(Voice(dice, cry).Layer(Footfall(dice).LowPass(900), 0.45, cry.seconds * 0.8 + 0.12), 0.5, 0.12);
}

}  // namespace

Clip CryAargh(Dice& dice) { return Death(dice, {0.55, 235, UH, AH, ER, 0.55}); }

Clip CryOof(Dice& dice) { return Death(dice, {0.26, 165, UH, OH, OO, 0.3}); }

Clip CryAiee(Dice& dice) { return Death(dice, {0.6, 340, AH, AH, EE, 0.25, 0.94}); }

Clip CryWaugh(Dice& dice) { return Death(dice, {0.48, 195, OO, AH, OH, 0.45, 1.06}); }

Clip BossRoar(Dice& dice) {
    Wave roar = Voice(dice, {1.7, 128, ER, AH, OH, 0.8, 1.25}).Add(Voice(dice, {1.8, 66, OO, AH, OO, 0.7, 1.6}), 0.7);
    return Outdoors(roar.Drive(2).Layer(Detonation(dice, 0.9).LowPass(500), 0.8, 1.45), 1.6, 0.3);
}

}  // namespace tarnholt::Synth
