#include <algorithm>

#include "sounds/instruments/instruments.h"

namespace tarnholt::Synth {
namespace {

constexpr double RELEASE = 0.09;

struct BrassVoice {
    double attack;
    /// Where the overtones of a full note fall away.
    double brightness;
    double bellResonance;
    double vibrato;
    int players;
};

/// One breath: the tongue's accent, a slight swell on a long note, and the release.
Curve Breath(Touch touch, double attack, double rest, double full) {
    const double held = std::max(touch.seconds, attack * 2);
    const auto at = [&](double share) { return rest + (full - rest) * share; };
    return {{0, rest},       {attack, full},        {std::min(attack * 3, held * 0.6), at(0.8)}, {held * 0.65, at(0.9)},
            {held, at(0.7)}, {held + RELEASE, rest}};
}

double SoundingTime(Touch touch, double attack) { return std::max(touch.seconds, attack * 2) + RELEASE; }

/// Brass is known by overtones that open and close with the breath, and by lips that find the pitch from below.
Wave Brass(Dice& dice, Touch touch, BrassVoice voice) {
    const double seconds = SoundingTime(touch, voice.attack);
    Wave wave;
    for (int player = 0; player < voice.players; ++player) {
        const double pitch = touch.pitch * dice.Vary(0.0025);
        const Curve lips{{0, pitch * 0.965}, {voice.attack, pitch * 1.003}, {voice.attack * 2.5, pitch}};
        wave.Add(Tone(dice, Shape::SAW, seconds, lips, {5.3 * dice.Vary(0.1), voice.vibrato, 0.0012}),
                 1.0 / (player + 1));
    }
    const Curve opening =
        Breath(touch, voice.attack * 1.3, touch.pitch, touch.pitch * 1.5 + voice.brightness * touch.force);
    return wave.Layer(Burst(dice, 0.06, voice.bellResonance, 2), 0.25)
        .LowPass(opening, 0.8)
        .LowPass(voice.brightness * 2.5)
        .Resonate(voice.bellResonance, 1.4, 1.5)
        .Gain(Breath(touch, voice.attack, 0, touch.force));
}

}  // namespace

Wave Cornet(Dice& dice, Touch touch) { return Brass(dice, touch, {0.028, 2300, 1250, 0.005, 1}); }

Wave Horn(Dice& dice, Touch touch) { return Brass(dice, touch, {0.05, 750, 450, 0.0015, 2}); }

Wave Trombone(Dice& dice, Touch touch) { return Brass(dice, touch, {0.035, 1500, 600, 0.001, 2}); }

Wave Tuba(Dice& dice, Touch touch) { return Brass(dice, touch, {0.035, 400, 240, 0, 1}); }

Wave Clarinet(Dice& dice, Touch touch) {
    constexpr double ATTACK = 0.04;
    const double seconds = SoundingTime(touch, ATTACK);
    return Tone(dice, Shape::SQUARE, seconds, touch.pitch, {5, 0.003, 0.0007})
        .Add(Tone(dice, Shape::SAW, seconds, touch.pitch * 2), 0.12)
        .Add(Noise(dice, seconds).BandPass(2200, 1.5), 0.12)
        .LowPass(Breath(touch, ATTACK, touch.pitch * 1.5, 2500))
        .LowPass(4500)
        .Resonate(1500, 2, 0.7)
        .Gain(Breath(touch, ATTACK, 0, touch.force));
}

Wave Flute(Dice& dice, Touch touch) {
    constexpr double ATTACK = 0.055;
    const double seconds = SoundingTime(touch, ATTACK);
    return Tone(dice, Shape::SAW, seconds, touch.pitch, {5.2, 0.005, 0.0008})
        .Add(Noise(dice, seconds).BandPass(touch.pitch * 2, 3), 0.35)
        .LowPass(touch.pitch * 1.4)
        .Tremolo(5.2, 0.15)
        .Gain(Breath(touch, ATTACK, 0, touch.force));
}

}  // namespace tarnholt::Synth
