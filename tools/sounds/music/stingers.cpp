/*
 * Composes three short pieces for a Band and one horn call without it. In the band pieces each
 * part gets a seat, a level and written music, and Record turns the parts into a clip. The parts
 * share one clock, so their lengths must agree bar by bar.
 */
#include "sounds/dsp/space.h"
#include "sounds/music/scores.h"
#include "sounds/music/seats.h"

namespace tarnholt::Synth {

/// The opening of the menu march, turned to the major.
Clip VictoryFanfare(Dice& dice) {
    Band band(dice, 138);
    // A note without a length keeps the last one: .5 + .25 + .25 + 1.5 + .5 + .5 + .5 fills the
    // first bar of 4 beats.
    band.Play(CORNET, 0,
              Melody("D4:.5 D4:.25 D4 A4:1.5! G4:.5 F#4 A4 | Bb4:.75 D5:.25 Bb4:1 C5:.75 E5:.25 C5:.5 E5 | F#5:4!"));
    band.Play(HORNS, -4, Melody("A3:1 F#4:2 D4:1 | F4:2 G4 | D5:4!"));
    band.Play(TROMBONES, -4, Accompany("D Bb,C D", "H:1 H:3 | H:2 H | H:4!", "F3"));
    band.Play(TUBA, -6, Melody("D2:2 A2 | Bb2 C3 | D2:4!"));
    band.Play(SNARE, -11, Melody("x:.5 x:.25 x x:1! x:2~ | x:1! x x:2~ | x:1!"));
    band.Play(TIMPANI, -5, Melody("D3:4 | Bb2:2 C3~ | D3!"));
    // Eight beats of rest skip two bars, so the cymbal and chimes enter on the cornet's last note.
    band.Play(CYMBAL, -9, Melody("r:8 x"));
    band.Play(CHIMES, -10, Melody("r:8 D6:.25 F#6 A6 D7"));
    return band.Record();
}

/// Grave but unbowed, since it also calls up reinforcements.
Clip DefeatCall(Dice& dice) {
    Band band(dice, 104);
    band.Play(CORNET, 0, Melody("A4:.75 A4:.25 D5:1! Bb4 A4:.5 E4 | D4:3"));
    band.Play(HORNS, -4, Accompany("Dm,Dm,Gm,A Dm", "H:2 H:1 H | H:3 r:1", "F3"));
    band.Play(TUBA, -6, Melody("D2:2 G2:1 A2 | D2:3"));
    band.Play(SNARE, -13, Melody("x:.75 x:.25 x:1! x:2~ | x:1"));
    band.Play(TIMPANI, -5, Melody("D3:3 A2:1 | D3!"));
    return band.Record();
}

Clip UpgradeFlourish(Dice& dice) {
    Band band(dice, 170);
    // Three quarter beats lead to the A5 at 0.75, where the horns' chord and the snare's accent
    // land too.
    band.Play(CORNET, -1, Melody("A4:.25 D5 F#5 A5:1.25!"));
    band.Play(HORNS, -5, Accompany("D", "r:.75 H:1.25! r:2", "D4"));
    band.Play(CHIMES, -4, Melody("A5:.25 D6 F#6 A6 D7"));
    band.Play(SNARE, -13, Melody("x:.75~ x!"));
    return band.Record();
}

Clip WarHorn(Dice& dice) {
    Wave call;
    // With no Band there is no tempo, so beats pass straight through as seconds: G3 starts at
    // 0.55.
    for (const Note& note : Melody("C3:.55 G3:1.7!")) {
        call.Add(Trombone(dice, {PitchOf(note.key), note.beats, note.force}), 1, note.beat);
        // Half the frequency puts the horn an octave under the trombone.
        call.Add(Horn(dice, {PitchOf(note.key) / 2, note.beats, note.force}), 0.5, note.beat);
    }
    return Outdoors(call.Drive(1.5), 2.2, 0.5);
}

}  // namespace tarnholt::Synth
