/*
 * Builds motors out of single firings, and adds heavy steps and an aircraft made by other means.
 * Engine spaces its firings by a rate curve: the truck and the tank hold the rate steady and wrap
 * into loops, while the approaching vehicle bends it and shapes the whole with filter and gain.
 * The aircraft uses sustained tones instead, moved by curves that share one timeline.
 */
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

// The loop should hold whole rounds of the four cylinders, or the rhythm would stumble at the
// seam: 28 * 3 = 84 firings make 21 rounds, and 20 * 3 = 60 make 15.
constexpr double ENGINE_LOOP = 3;

/// Four unequal cylinders firing into an exhaust that rings at `pitch`.
Wave Engine(Dice& dice, double seconds, const Curve& firingsPerSecond, double pitch) {
    constexpr double CYLINDERS[] = {1, 0.65, 0.85, 0.55};
    // Repeated adding of 1 / 28 may end a hair below 3 s. Without this margin an extra firing
    // would slip in there and double the first one after Wrap.
    constexpr double ROUNDING = 1e-6;
    Wave engine;
    int firing = 0;
    // The rate is read afresh at each firing and must stay above zero, or the time would never
    // move on properly.
    for (double at = 0; at < seconds - ROUNDING; at += 1 / firingsPerSecond.At(at)) {
        const double force = CYLINDERS[firing++ % 4] * dice.Vary(0.15);
        engine.Layer(Ring(0.09, pitch * dice.Vary(0.04), {{1, 1, 1}, {2.1, 0.7, 0.7}, {3.4, 0.4, 0.5}}), force, at);
        engine.Layer(Burst(dice, 0.06, pitch * 5, 1.2), force * 0.6, at);
        engine.Layer(Burst(dice, 0.015, 2600, 3), 0.1, at + 0.011);
    }
    return engine;
}

}  // namespace

Clip TruckEngine(Dice& dice) { return Engine(dice, ENGINE_LOOP, 28, 105).Wrap(ENGINE_LOOP); }

Clip TankEngine(Dice& dice) {
    constexpr int TRACK_LINKS = 21;
    Wave tank = Engine(dice, ENGINE_LOOP, 20, 72);
    for (int link = 0; link < TRACK_LINKS; ++link) {
        // The dice delay a link by at most a fifth of its slot of 1/7 s, so links keep their order
        // and the last starts by 2.89 s, inside the loop.
        const double at = ENGINE_LOOP * (link + dice.Between(0, 0.2)) / TRACK_LINKS;
        tank.Layer(Clank(dice, 0.13, (link % 2 ? 520 : 690) * dice.Vary(0.08)), 0.4 * dice.Vary(0.4), at);
    }
    for (const double at : {0.4, 1.5, 2.1}) {
        const Curve squeak{{0, 1500 * dice.Vary(0.1)}, {0.3, 1750}};
        tank.Layer(Tone(dice, Shape::SINE, 0.3, squeak, {.jitter = 0.01}).Fade(0.15, 0.15), 0.035, at);
    }
    return tank.Wrap(ENGINE_LOOP);
}

Clip HeavySteps(Dice& dice) {
    constexpr int STEPS = 4;
    constexpr double STRIDE = 0.7;
    Wave steps;
    for (int step = 0; step < STEPS; ++step) {
        // Odd and even steps end their thump at 46 and 54, which tells the two feet apart.
        Wave foot = Footfall(dice).Layer(Thump(0.5, 130, step % 2 ? 46 : 54), 1.3).Layer(Burst(dice, 0.35, 170), 0.9);
        // The clank joins after Drive, so it isn't distorted with the foot.
        steps.Add(foot.Drive(2).Layer(Clank(dice, 0.2, 430 * dice.Vary(0.15)), 0.16, 0.08), 1, 0.05 + step * STRIDE);
    }
    return Outdoors(steps, 0.7, 0.15).Wrap(STEPS * STRIDE);
}

/// A truck drives up, brakes and idles.
Clip VehicleApproaching(Dice& dice) {
    constexpr double SECONDS = 5;
    // The rate drops from 50 to 35 and climbs again like a change of gear, then falls as the truck
    // stops. The squeal from 3.4 s lasts 0.5, ending with the clank at 3.9.
    return Engine(dice, SECONDS, {{0, 34}, {1.4, 50}, {1.7, 35}, {3.1, 52}, {3.9, 22}, {SECONDS, 18}}, 105)
        .Layer(Crackle(dice, 3.9, 900).BandPass(1500, 1).Fade(2, 0.5), 0.35)
        .Layer(Tone(dice, Shape::SINE, 0.5, {{0, 1900}, {0.5, 1720}}, {.jitter = 0.004}).Fade(0.3, 0.1), 0.1, 3.4)
        .Layer(Clank(dice, 0.25, 380), 0.5, 3.9)
        .LowPass({{0, 350}, {3, 4500}})
        .Gain({{0, 0}, {0.4, 0.2}, {3.1, 1}, {4, 0.6}, {SECONDS, 0}});
}

/// A biplane passes low: the drone swells, drops in pitch overhead and dulls into the distance.
Clip Aircraft(Dice& dice) {
    constexpr double SECONDS = 3.4;
    Wave plane = Noise(dice, SECONDS).BandPass({{0, 1500}, {SECONDS, 500}}, 0.8);
    // The first two pitches lie 1.5 apart and so beat slowly, and the third is an octave below the
    // first.
    for (const double pitch : {118.0, 119.5, 59.0}) {
        // The pitch falls from 1.14 to 0.86 of its value between 0.8 and 1.5 s, around the loudest
        // moment at 1.05.
        const Curve passing{{0, pitch * 1.08}, {0.8, pitch * 1.14}, {1.5, pitch * 0.86}, {SECONDS, pitch * 0.78}};
        plane.Add(Tone(dice, Shape::SAW, SECONDS, passing, {.jitter = 0.005}), 0.6);
    }
    return plane.Tremolo(24, 0.4)
        .Drive(2)
        .Resonate({{0, 900}, {1.1, 420}, {SECONDS, 700}}, 2, 1.5)
        .LowPass({{0, 900}, {1, 4200}, {2, 1300}, {SECONDS, 400}})
        .Gain({{0, 0}, {0.3, 0.35}, {1.05, 1}, {2, 0.35}, {SECONDS, 0}});
}

}  // namespace tarnholt::Synth
