#pragma once

#include "sounds/dsp/master.h"
#include "sounds/instruments/instruments.h"
#include "sounds/music/notation.h"

namespace tarnholt::Synth {

/// An instrument and where its player sits, from -1 (left) to 1 (right).
struct Seat {
    Instrument instrument;
    double pan = 0;
};

/// Plays lines onto a stereo stage, with a player's small errors of time and force, and records them in a hall.
class Band {
public:
    Band(Dice& dice, double beatsPerMinute) : _dice(dice), _beatSeconds(60 / beatsPerMinute) {}

    /// The lines that follow start at this bar, counted from 0.
    void GoToBar(int bar) { _bar = bar; }
    /// `decibels` is the line's loudness, whatever the instrument; a tune stands at about 0.
    void Play(Seat seat, double decibels, const Line& line);

    Clip Record() const;
    /// The first `bars`, with everything that rings on past them heard again at the start.
    Clip RecordLoop(int bars) const;

private:
    double _SecondsOf(int bars) const { return bars * BEATS_PER_BAR * _beatSeconds; }

    Dice& _dice;
    double _beatSeconds;
    int _bar = 0;
    Wave _left;
    Wave _right;
};

}  // namespace tarnholt::Synth
