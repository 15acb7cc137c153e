#include "sounds/music/scores.h"
#include "sounds/music/seats.h"

namespace tarnholt::Synth {
namespace {

constexpr double TEMPO = 126;
constexpr int OCTAVE_UP = 12;

constexpr auto CALL_CHORDS = "Cm Cm Ab G Cm Eb Fm,Db G";
constexpr auto CALL =
    "C4:1.5 C4:.25 D4 Eb4:1 G3 | C4:.75 D4:.25 Eb4:.5 F4 G4:2! | Ab4:1.5! G4:.5 F4 Eb4 C4:1 | D4:3 G3:1 | "
    "C4:1.5 C4:.25 D4 Eb4:1 G4 | Bb4:1.5! Ab4:.5 G4:1 Eb4 | F4:.75 G4:.25 Ab4:1 F4 Db4 | D4:2 B3:1 r |";
constexpr auto CALL_COUNTER =
    "G3:2 Eb3 | G3:2 C4:.5 Bb3 G3:1 | Eb3:2 Ab3 | G3:1 B3:.75 A3:.25 B3:1 D4 | "
    "Eb4:2 C4 | G3:2 Bb3 | Ab3:2 Db4:1 Ab3 | B3:1 G3 F3 D3 |";

constexpr auto LAMENT_CHORDS = "Fm Cm Db Ab Fm Cm D G";
constexpr auto LAMENT =
    "C5:2 Ab4:1 F4 | G4:3 C5:1 | Db5:2 F5:1 Eb5:.5 Db5 | C5:3 Eb5:1 | "
    "F5:2 Ab5:1 G5:.5 F5 | Eb5:1.5 D5:.5 C5:2 | D5:1 F#5 A5 F#5 | G5:3 r:1 |";
constexpr auto LAMENT_COUNTER =
    "r:4 | r:1 Eb4:.5 D4 Eb4 G4 Eb4:1 | F4:2 Ab4 | r:1 Ab4:.5 G4 Ab4 C5 Ab4:1 | "
    "Ab4:2 C5 | G4:2 Eb4 | F#4:2 A4 | B4:1 D5:.5 C5 B4:1 G4 |";

constexpr auto CLIMB_CHORDS = "Ab Bb Db G";
constexpr auto CLIMB =
    "C5:1.5 C5:.25 C5 Eb5:2 | D5:1.5 D5:.25 D5 F5:2 | F5:1.5 F5:.25 F5 Ab5:2! | G5:2! D5:1 B4 | C5:1.5";

/// The cellos, bass and drums that run under everything, in beats of three, three and two.
void Pulse(Band& band, std::string_view chords, int bars, double decibels) {
    band.Play(SHORT_CELLOS, decibels - 4, Accompany(chords, "R:.5! R R R! R R V! R", "G2"));
    band.Play(TUBA, decibels - 8, Accompany(chords, "R:1 r:.5 R:1 r:.5 R:.75 r:.25", "G1"));
    band.Play(BASS_DRUM, decibels - 10, Repeat("x:1.5! x x:1", bars));
    band.Play(SNARE, decibels - 12,
              Repeat("x:.5! x:.25? x? x:.5? x! x:.25? x? x:.5? x! x? | x:.5! x:.25? x? x:.5? x! x? x? x:1~", bars / 2));
}

void Approach(Band& band) {
    constexpr auto CHORDS = "Cm Cm Cm Db";
    Pulse(band, CHORDS, 4, 0);
    band.Play(VIOLINS, -10, Melody("G4:4? | G4 | G4 | Ab4! |"));
    band.Play(TROMBONES, -6, Melody("r:4 | r:3 G2:.75 G2:.25 | C3:3 r:1 | Db3:3! r:1 |"));
    band.Play(TIMPANI, -5, Melody("C3:8! C3:6 G2:2~ C3:1!"));
}

void Call(Band& band) {
    Pulse(band, CALL_CHORDS, 8, 0);
    band.Play(HORNS, 0, Melody(CALL));
    band.Play(VIOLAS, -10, Accompany(CALL_CHORDS, "H:2", "G4"));
}

void Answer(Band& band) {
    Pulse(band, CALL_CHORDS, 8, 0);
    band.Play(CORNET, -1, Melody(CALL, OCTAVE_UP));
    band.Play(HORNS, -6, Melody(CALL));
    band.Play(TROMBONES, -4, Melody(CALL_COUNTER));
    band.Play(SHORT_VIOLINS, -9, Accompany(CALL_CHORDS, "1:.25! 2 3 2", "G4"));
    band.Play(TIMPANI, -7, Accompany(CALL_CHORDS, "R:3! R:1", "F2"));
    band.Play(CYMBAL, -12, Melody("x:16 x"));
}

void Lament(Band& band) {
    Pulse(band, LAMENT_CHORDS, 8, -3);
    band.Play(VIOLINS, 0, Melody(LAMENT));
    band.Play(CLARINET, -5, Melody(LAMENT_COUNTER));
    band.Play(HORNS, -8, Accompany(LAMENT_CHORDS, "H:4", "F3"));
}

void Climb(Band& band) {
    Pulse(band, CLIMB_CHORDS, 4, 0);
    band.Play(CORNET, -1, Melody(CLIMB));
    band.Play(TROMBONES, -4, Accompany(CLIMB_CHORDS, "H:1 r:.5 H:1 r:.5 H:1!", "G3"));
    band.Play(SHORT_VIOLINS, -8, Accompany(CLIMB_CHORDS, "1:.25! 2 3 4", "G4"));
    band.Play(TIMPANI, -6, Melody("Ab2:4 Bb2 Db3 G2~"));
    band.Play(CYMBAL, -13, Melody("x:16? x"));
}

struct Strain {
    void (*play)(Band&);
    int bars;
};

}  // namespace

Clip BattleMusic(Dice& dice) {
    Band band(dice, TEMPO);
    int bar = 0;
    for (const Strain strain : {Strain{Approach, 4}, {Call, 8}, {Answer, 8}, {Lament, 8}, {Climb, 4}}) {
        strain.play(band);
        band.GoToBar(bar += strain.bars);
    }
    return band.RecordLoop(bar);
}

}  // namespace tarnholt::Synth
