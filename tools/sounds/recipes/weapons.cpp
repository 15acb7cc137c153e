/*
 * Turns a few numbers per gun into its shot. Report makes the bare bang from a Gun, and most clips
 * add the weapon's own mechanics to it. Parts layered before Outdoors share its echo, while those
 * layered after it, such as the rifle's bolt, stay dry. The mortar and the flame do without Report
 * and build their sound from other sources.
 */
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

// Filled by position with four plain doubles, so swapping two of them still compiles and only the
// sound tells.
struct Gun {
    /// The strength of the bullet's snap beside the body of the report.
    double crack;
    // The filter on the body starts at twice this, reaches it after a quarter of bodySeconds and
    // ends at half.
    double bodyPitch;
    double bodySeconds;
    // Where the thump settles, after starting 2.6 times higher: 247 down to 95 for the rifle.
    double kickPitch;
};

Wave Report(Dice& dice, Gun gun) {
    // The rifle's 850 over 0.24 s gives 1700 at the start, 850 at 0.06 s and 425 at the end.
    const Curve darkening{
        {0, gun.bodyPitch * 2}, {gun.bodySeconds / 4, gun.bodyPitch}, {gun.bodySeconds, gun.bodyPitch / 2}};
    // Drive comes after the layers so that they distort as one bang, and the low-pass then tames
    // the harshness this adds.
    return Wave()
        .Layer(Burst(dice, 0.035, 4200, 0.5), gun.crack)
        .Layer(Burst(dice, gun.bodySeconds, darkening, 0.9), 1, 0.001)
        .Layer(Thump(gun.bodySeconds * 0.7, gun.kickPitch * 2.6, gun.kickPitch), 0.55)
        .Drive(2.8)
        .LowPass(9000);
}

/// The bolt drawn back and slammed home.
Wave Bolt(Dice& dice, double pitch) {
    return Clank(dice, 0.06, pitch)
        .Layer(Burst(dice, 0.1, 3000, 2), 0.3, 0.03)
        .Add(Clank(dice, 0.08, pitch * 0.75), 1, 0.13);
}

}  // namespace

Clip RifleShot(Dice& dice) {
    // The bolt waits until 0.36 s, when the body of 0.24 s is over.
    return Outdoors(Report(dice, {0.8, 850, 0.24, 95}), 1.1, 0.5).Layer(Bolt(dice, 1700), 0.09, 0.36);
}

Clip PistolShot(Dice& dice) {
    return Outdoors(Report(dice, {0.5, 1500, 0.11, 190}), 0.7, 0.4).Layer(Clank(dice, 0.05, 2600), 0.14, 0.05);
}

Clip SniperShot(Dice& dice) {
    // A narrow band sliding from 5200 to 1300 is the bullet's flight, laid in just behind the
    // crack.
    const Wave flight = Burst(dice, 0.6, {{0, 5200}, {0.4, 1300}}, 9);
    const Wave shot = Report(dice, {1.6, 620, 0.36, 68}).Layer(flight, 0.35, 0.015);
    return Outdoors(shot, 1.9, 0.65).Layer(Bolt(dice, 1300), 0.12, 0.65);
}

Clip MachineGunShot(Dice& dice) {
    return Outdoors(Report(dice, {0.55, 520, 0.14, 85}).Layer(Clank(dice, 0.06, 950), 0.22, 0.04), 0.55, 0.3);
}

Clip SubmachineGunShot(Dice& dice) {
    return Outdoors(Report(dice, {0.7, 1150, 0.08, 145}).Layer(Clank(dice, 0.035, 2100), 0.25, 0.028), 0.45, 0.3);
}

Clip TwinShot(Dice& dice) {
    // The second report starts at 0.085 s, halfway through the first one's body, so the two
    // overlap.
    return Outdoors(Report(dice, {0.8, 760, 0.17, 105}).Add(Report(dice, {0.7, 600, 0.24, 80}), 1, 0.085), 1, 0.45);
}

Clip CannonShot(Dice& dice) {
    const Wave shot = Report(dice, {0.6, 260, 0.85, 48}).Layer(Clank(dice, 0.5, 310), 0.16, 0.01);
    return Outdoors(shot, 1.8, 0.5).Layer(Clank(dice, 0.3, 560), 0.09, 0.6);
}

Clip MortarShot(Dice& dice) {
    // Partials at 1, 3 and 5 times the pitch are those of a pipe closed at one end: 165, 495 and
    // 825.
    const Wave tube = Ring(0.35, 165, {{1, 1, 1}, {3, 0.55, 0.7}, {5, 0.25, 0.4}});
    Wave shot = Clank(dice, 0.06, 1200).Gain(0.2);
    // The thump, the ring and the burst start together, 0.03 s after the faint clank of the shell.
    shot.Layer(Thump(0.3, 320, 80), 1, 0.03).Layer(tube, 0.9, 0.03).Layer(Burst(dice, 0.3, 800), 0.45, 0.03);
    return Outdoors(shot.Drive(1.6), 0.9, 0.25);
}

Clip RocketShot(Dice& dice) {
    Wave motor = Noise(dice, 1).Add(Crackle(dice, 1, 500), 5);
    // The motor flares to full by 0.07 s, drops to 0.45 by 0.4 and dies out at 1 s, so it outlasts
    // the report's 0.2.
    motor.BandPass({{0, 600}, {0.14, 2500}, {1, 700}}, 1.6).Gain({{0, 0}, {0.07, 1}, {0.4, 0.45}, {1, 0}});
    return Outdoors(Report(dice, {0.2, 380, 0.2, 75}).Gain(0.6).Layer(motor, 1).LowPass(6500), 0.9, 0.25);
}

Clip Flame(Dice& dice) {
    constexpr double SECONDS = 0.75;
    // Fading 0.06 s in and 0.45 out leaves 0.24 s of the flame at full level.
    return Wave()
        .Layer(Noise(dice, SECONDS).LowPass({{0, 200}, {0.12, 950}, {SECONDS, 320}}, 1.2).Tremolo(23, 0.4), 1)
        .Layer(Noise(dice, SECONDS).BandPass(2800, 0.8), 0.13)
        .Layer(Crackle(dice, SECONDS, 70).BandPass(2000, 1.5), 0.4)
        .Fade(0.06, 0.45);
}

}  // namespace tarnholt::Synth
