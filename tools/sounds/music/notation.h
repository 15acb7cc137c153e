#pragma once

#include <string_view>
#include <vector>

namespace tarnholt::Synth {

constexpr double BEATS_PER_BAR = 4;

struct Note {
    double beat;
    double beats;
    /// In semitones, with middle C at 60.
    int key;
    double force;
};

using Line = std::vector<Note>;

double PitchOf(int key);

/// Reads bars such as "D4:1.5 Bb4:.5 r:1 F#4! | ...". A length, in beats, holds until the next is given; r is a rest
/// and x a drum stroke; ! accents a note, ? softens it and ~ rolls it with a crescendo.
/// Throws std::invalid_argument for an unknown note, or a bar of the wrong length before a bar line.
Line Melody(std::string_view bars, int transpose = 0);

/// The bars, played several times over.
Line Repeat(std::string_view bars, int times);

/// Plays a figure over chords such as "Dm Bb Gm,A": one to a bar, or several joined by commas. The figure is written
/// like a melody, with R for the root, V the fifth, H the whole chord and 1 to 6 its notes upwards. All of them lie
/// at or just above `lowest`, so the voices move by the smallest steps.
Line Accompany(std::string_view chords, std::string_view figure, std::string_view lowest);

}  // namespace tarnholt::Synth
