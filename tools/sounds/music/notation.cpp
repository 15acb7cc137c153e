#include "sounds/music/notation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tarnholt::Synth {
namespace {

constexpr int OCTAVE = 12;
constexpr int FIFTH = 7;
constexpr double ROLL_STROKE = 0.125;

/// A written note whose symbol has yet to be given a pitch.
struct Mark {
    std::string symbol;
    Note note;
};

struct Rhythm {
    std::vector<Mark> marks;
    double beats = 0;
};

std::vector<std::string> Split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

void AddRoll(Rhythm& rhythm, const std::string& symbol, double beats) {
    for (double done = 0; done < beats; done += ROLL_STROKE) {
        rhythm.marks.push_back({symbol, {rhythm.beats + done, ROLL_STROKE, 0, 0.25 + 0.45 * done / beats}});
    }
}

Rhythm ReadRhythm(std::string_view bars) {
    Rhythm rhythm;
    double beats = 1;
    double barEnd = BEATS_PER_BAR;
    for (const std::string& word : Split(bars, ' ')) {
        if (word == "|") {
            if (rhythm.beats != barEnd) throw std::invalid_argument("a bar does not add up in: " + std::string(bars));
            barEnd += BEATS_PER_BAR;
            continue;
        }
        if (const size_t colon = word.find(':'); colon != word.npos) beats = std::stod(word.substr(colon + 1));
        const std::string symbol = word.substr(0, word.find_first_of(":!?~"));
        const double force = word.ends_with('!') ? 1.35 : word.ends_with('?') ? 0.55 : 1;
        if (word.ends_with('~')) {
            AddRoll(rhythm, symbol, beats);
        } else if (symbol != "r") {
            rhythm.marks.push_back({symbol, {rhythm.beats, beats, 0, force}});
        }
        rhythm.beats += beats;
    }
    return rhythm;
}

/// Semitones above C of the note or chord whose name this is.
int Degree(std::string_view name) {
    const size_t natural = std::string_view("C_D_EF_G_A_B").find(name.front());
    if (natural == name.npos) throw std::invalid_argument("no such note: " + std::string(name));
    return static_cast<int>(natural) + name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
}

int KeyOf(std::string_view name) { return Degree(name) + OCTAVE * (name.back() - '0' + 1); }

std::vector<int> ChordKeys(std::string_view chord, char symbol, int lowest) {
    const auto place = [&](int interval) {
        return lowest + (Degree(chord) + interval + 10 * OCTAVE - lowest) % OCTAVE;
    };
    if (symbol == 'R') return {place(0)};
    if (symbol == 'V') return {place(FIFTH)};
    std::vector<int> keys{place(0), place(chord.ends_with('m') ? 3 : 4), place(FIFTH)};
    std::ranges::sort(keys);
    if (symbol == 'H') return keys;
    return {keys.at((symbol - '1') % 3) + (symbol - '1') / 3 * OCTAVE};
}

}  // namespace

double PitchOf(int key) { return 440 * std::exp2((key - 69) / 12.0); }

Line Melody(std::string_view bars, int transpose) {
    Line line;
    for (auto [symbol, note] : ReadRhythm(bars).marks) {
        if (symbol != "x") note.key = KeyOf(symbol) + transpose;
        line.push_back(note);
    }
    return line;
}

Line Repeat(std::string_view bars, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all.append(bars).append(" | ");
    return Melody(all);
}

Line Accompany(std::string_view chords, std::string_view figure, std::string_view lowest) {
    const std::vector<std::string> bars = Split(chords, ' ');
    const Rhythm rhythm = ReadRhythm(figure);
    Line line;
    for (double start = 0; start < bars.size() * BEATS_PER_BAR; start += rhythm.beats) {
        for (auto [symbol, note] : rhythm.marks) {
            note.beat += start;
            double bar = 0;
            const double share = std::modf(note.beat / BEATS_PER_BAR, &bar);
            const std::vector<std::string> names = Split(bars.at(static_cast<size_t>(bar)), ',');
            for (const int key :
                 ChordKeys(names[static_cast<size_t>(share * names.size())], symbol[0], KeyOf(lowest))) {
                line.push_back({note.beat, note.beats, key, note.force});
            }
        }
    }
    return line;
}

}  // namespace tarnholt::Synth
