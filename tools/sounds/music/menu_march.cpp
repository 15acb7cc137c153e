#include "sounds/music/scores.h"
#include "sounds/music/seats.h"

namespace tarnholt::Synth {
namespace {

constexpr double TEMPO = 96;
constexpr int STRAIN_BARS = 8;

constexpr auto QUESTION_CHORDS = "Dm Bb F C Gm Dm Bb,Gm A";
constexpr auto QUESTION =
    "D4:1 A4:1.5 G4:.5 F4:.75 E4:.25 | F4:1.5 G4:.5 D4:2 | C4:1 F4:.75 G4:.25 A4:1 C5 | G4:3 r:.5 A4 | "
    "Bb4:1.5 A4:.5 G4:1 D5 | A4:1.5 G4:.5 F4:1 D4 | F4:1 D4:.75 F4:.25 G4:1 Bb4 | A4:3 r:1 |";

constexpr auto ANSWER_CHORDS = "Dm Bb F C Gm Dm,Bb Gm,A Dm";
constexpr auto ANSWER =
    "D4:1 A4:1.5 G4:.5 F4:.75 E4:.25 | F4:1.5 G4:.5 D4:2 | C4:1 F4:.75 G4:.25 A4:1 C5 | G4:3 r:.5 A4 | "
    "Bb4:1.5 C5:.5 D5:1 E5 | F5:1.5! E5:.5 D5:1 Bb4 | G4:1 Bb4:.75 G4:.25 E4:1 A4 | D4:3 r:1 |";
constexpr auto ANSWER_COUNTER =
    "F3:2 A3 | Bb3:2 r:.5 F3 G3 Bb3 | A3:2 F3 | E3:1 G3 C4:.5 D4 E4:1 | "
    "D4:2 Bb3 | A3:2 Bb3:1 D4 | D4:2 C#4 | A3:1 F3:.5 G3 A3:2 |";
constexpr auto DESCANT =
    "r:2 D5:1 F5 | Bb5:2 A5:.5 G5 F5:1 | A5:2 F5 | E5:1 G5:.5 F5 E5:1 C5 | "
    "D5:2 Bb5 | A5:2 Bb5:1 F5 | G5:2 C#5:1 E5 | F5:3 r:1 |";

constexpr auto TRIO_CHORDS = "Bb F Gm,C F Bb Am,Dm Gm A";
constexpr auto TRIO =
    "D5:1.5 C5:.5 D5:1 F5 | C5:2 A4:1 F4 | G4:.75 A4:.25 Bb4:1 E5 D5:.5 C5 | A4:3 C5:1 | "
    "D5:1.5 E5:.5 F5:1 G5 | E5:1.5 C5:.5 A5:1! F5 | D5:1.5 Bb4:.5 G4:1 D5 | E5:2 C#5:1 A4 |";
constexpr auto TRIO_COUNTER =
    "F4:2 Bb3 | A3:1 C4 F4 A3 | Bb3:1 D4 C4 E4 | F4:1 E4:.5 D4 C4:1 A3 | "
    "Bb3:2 D4 | C4:2 D4:1 A3 | Bb3:1 D4 Bb3 G3 | A3:2 E4:1 G4 |";

constexpr auto OOM = "R:.75 r:1.25 V:.75 r:1.25";
constexpr auto PAH = "r:1 H:.5 r:1.5 H:.25 r H r";
constexpr auto RIPPLE = "1:.5 2 3 4 5 4 3 2";
constexpr auto MARCH_STEP = "x:1 x:.75? x:.25? x:1 x:.5? x? | x:1 x:.75? x:.25? x:.5 x? x:1~";

void Opening(Band& band) {
    band.Play(CLARINET, -2, Melody(QUESTION));
    band.Play(VIOLAS, -9, Accompany(QUESTION_CHORDS, "H:2", "F3"));
    band.Play(HARP, -9, Accompany(QUESTION_CHORDS, RIPPLE, "D3"));
    band.Play(TUBA, -9, Accompany(QUESTION_CHORDS, "R:1.5 r:.5", "F2"));
    band.Play(SNARE, -18, Repeat(MARCH_STEP, 4));
}

void March(Band& band) {
    band.Play(CORNET, -1, Melody(ANSWER));
    band.Play(HORNS, -5, Melody(ANSWER_COUNTER));
    band.Play(TROMBONES, -11, Accompany(ANSWER_CHORDS, PAH, "F3"));
    band.Play(TUBA, -6, Accompany(ANSWER_CHORDS, OOM, "A1"));
    band.Play(SNARE, -14, Repeat(MARCH_STEP, 4));
    band.Play(BASS_DRUM, -14, Repeat("x:2 x?", STRAIN_BARS));
}

void Trio(Band& band) {
    band.Play(VIOLINS, 0, Melody(TRIO));
    band.Play(FLUTE, -8, Melody(TRIO));
    band.Play(CLARINET, -6, Melody(TRIO_COUNTER));
    band.Play(VIOLAS, -10, Accompany(TRIO_CHORDS, "H:2", "D3"));
    band.Play(HARP, -8, Accompany(TRIO_CHORDS, RIPPLE, "F3"));
    band.Play(TUBA, -8, Accompany(TRIO_CHORDS, "R:2", "C2"));
    band.Play(TIMPANI, -9, Melody("r:28 A2:4~ D3:1"));
}

void Finale(Band& band) {
    March(band);
    band.Play(VIOLINS, -6, Melody(ANSWER));
    band.Play(FLUTE, -6, Melody(DESCANT));
    band.Play(VIOLAS, -11, Accompany(ANSWER_CHORDS, "H:2", "A3"));
    band.Play(CHIMES, -15, Accompany(ANSWER_CHORDS, "R:4", "A5"));
    band.Play(CYMBAL, -15, Melody("x:16 x?"));
}

}  // namespace

Clip MenuMarch(Dice& dice) {
    Band band(dice, TEMPO);
    int bar = 0;
    for (const auto strain : {Opening, March, Trio, Finale}) {
        strain(band);
        band.GoToBar(bar += STRAIN_BARS);
    }
    return band.RecordLoop(bar);
}

}  // namespace tarnholt::Synth
