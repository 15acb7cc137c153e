#include "sounds/instruments/instruments.h"
#include "sounds/music/notation.h"
#include "sounds/recipes/recipes.h"

namespace tarnholt::Synth {
namespace {

Wave Coin(Dice& dice) { return Ring(0.35, dice.Between(2300, 3400), {{1, 1, 1}, {1.72, 0.5, 0.7}, {2.33, 0.3, 0.45}}); }

/// A few coins landing one after another, ever fainter.
Wave Spill(Dice& dice, double seconds) {
    Wave coins;
    for (double at = 0; at < seconds; at += dice.Between(0.035, 0.08))
        coins.Layer(Coin(dice), 1 - 0.7 * at / seconds, at);
    return coins;
}

/// A tune on the chimes, with its lengths in seconds.
Wave Chimes(Dice& dice, std::string_view tune) {
    Wave chimes;
    for (const Note& note : Melody(tune))
        chimes.Add(Chime(dice, {PitchOf(note.key), note.beats, note.force}), 1, note.beat);
    return chimes;
}

}  // namespace

Clip ButtonTap(Dice& dice) {
    return Knock(dice, 0.08, 560).Layer(Thump(0.07, 300, 190), 0.5).Layer(Knock(dice, 0.04, 940), 0.3, 0.035);
}

Clip WheelTick(Dice& dice) { return Knock(dice, 0.05, 1150).Layer(Knock(dice, 0.06, 430), 0.5); }

Clip Coins(Dice& dice) {
    return Indoors(Wave().Layer(Spill(dice, 0.5), 1).Layer(Chimes(dice, "D6:.08 A6"), 0.6), 0.6, 0.15);
}

Clip Cashbox(Dice& dice) {
    Wave box = Clank(dice, 0.09, 800).Layer(Knock(dice, 0.1, 260), 0.8, 0.04);
    return Indoors(box.Layer(Chimes(dice, "A6:.06 D7"), 1.1, 0.09).Layer(Spill(dice, 0.3), 0.45, 0.12), 0.7, 0.15);
}

/// The crate rattles ever faster, until the lid creaks, gives way and shows something bright.
Clip CrateOpening(Dice& dice) {
    // In step with the crate on the screen.
    constexpr double BURST = 0.75;
    Wave hinge =
        Tone(dice, Shape::SAW, 0.28, {{0, 45}, {0.28, 120}}, {.jitter = 0.04}).BandPass(950, 6).Fade(0.08, 0.03);
    Wave crate = Knock(dice, 0.14, 190).Gain(0.6).Layer(hinge, 0.45, BURST - 0.26);
    for (const double at : {0.17, 0.31, 0.42, 0.52, 0.6, 0.67}) crate.Layer(Knock(dice, 0.1, 190 + 90 * at), 0.45, at);
    crate.Layer(Knock(dice, 0.25, 150), 1, BURST)
        .Layer(Crackle(dice, 0.3, 700).BandPass(1800, 1.2).Strike(), 0.8, BURST);
    crate.Layer(Chimes(dice, "D5:.06 F#5 A5 D6 E6 F#6 A6 D7!"), 0.8, BURST + 0.06);
    for (const Note& note : Melody("D4:0 A4 F#5"))
        crate.Layer(Strings(dice, {PitchOf(note.key), 0.8}).Fade(0, 0.8), 0.2, BURST + 0.06);
    return Indoors(crate, 1.3, 0.25);
}

}  // namespace tarnholt::Synth
