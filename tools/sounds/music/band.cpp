#include "sounds/music/band.h"

#include "sounds/dsp/space.h"

namespace tarnholt::Synth {
namespace {

constexpr double LATEST_ENTRY = 0.009;
constexpr double FORCE_SPREAD = 0.08;
/// The share of its written length for which a note is held.
constexpr double ARTICULATION = 0.92;
constexpr double HALL_SECONDS = 1.9;
constexpr double HALL_BRIGHTNESS = 5500;
constexpr double HALL_GAIN = 0.36;
constexpr double HALL_DELAY = 0.012;

}  // namespace

void Band::Play(Seat seat, double decibels, const Line& line) {
    Wave take;
    for (const Note& note : line) {
        const Touch touch{PitchOf(note.key), note.beats * _beatSeconds * ARTICULATION,
                          note.force * _dice.Vary(FORCE_SPREAD)};
        const double at = note.beat * _beatSeconds + _dice.Between(0, LATEST_ENTRY);
        // Brass and string waves are lopsided; turning half of them over leaves the limiter less to do.
        const double polarity = _dice.Between(-1, 1) < 0 ? -1 : 1;
        take.Add(seat.instrument(_dice, touch), polarity, at);
    }
    const double gain = FromDecibels(decibels) / take.Loudness();
    const double angle = (seat.pan + 1) * TURN / 8;
    _left.Add(take, gain * std::cos(angle), _SecondsOf(_bar));
    _right.Add(take, gain * std::sin(angle), _SecondsOf(_bar));
}

Clip Band::Record() const {
    const Wave both = Wave().Add(_left, 0.5).Add(_right, 0.5).HighPass(180);
    const auto inHall = [&both](Wave side, double size) {
        return side.Add(Reverb(both, {HALL_SECONDS, HALL_BRIGHTNESS, size}), HALL_GAIN, HALL_DELAY).HighPass(40);
    };
    return {inHall(_left, 1), inHall(_right, 1.09)};
}

Clip Band::RecordLoop(int bars) const {
    Clip clip = Record();
    for (Wave& channel : clip.channels) channel.Wrap(_SecondsOf(bars));
    return clip;
}

}  // namespace tarnholt::Synth
