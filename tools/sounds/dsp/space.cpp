/*
 * Adds the sound of a place to a dry clip. Reverb smears the input through a chain of diffusers,
 * then circulates it in parallel delay lines, and returns the echoes without the dry sound.
 * Outdoors and Indoors mix that result back under the original.
 */
#include "sounds/dsp/space.h"

#include <array>

namespace tarnholt::Synth {
namespace {

constexpr std::array LINE_SECONDS{0.0297, 0.0371, 0.0411, 0.0473, 0.0539, 0.0613, 0.0719, 0.0831};
constexpr std::array DIFFUSER_SECONDS{0.0047, 0.0036, 0.0127, 0.0093};
constexpr float DIFFUSION = 0.65f;
/// Far below hearing; keeps the feedback out of the slow denormal range.
constexpr float FLOOR = 1e-15f;

class Delay {
public:
    explicit Delay(double seconds) : _samples(Frames(seconds)) {}

    // This is the slot that the next Push overwrites, so it must be read first.
    float Oldest() const { return _samples[_next]; }
    void Push(float sample) {
        _samples[_next] = sample;
        if (++_next == _samples.size()) _next = 0;
    }

private:
    std::vector<float> _samples;
    size_t _next = 0;
};

struct Line {
    Delay delay;
    float feedback;
    float damped = 0;
};

void Diffuse(Wave& wave, double seconds) {
    Delay delay(seconds);
    for (float& sample : wave.samples) {
        const float fed = sample + DIFFUSION * delay.Oldest() + FLOOR;
        // An impulse of 1 comes out as -0.65 at once and 1 - 0.65 * 0.65 = 0.5775 one delay later,
        // with weaker repeats after it.
        sample = delay.Oldest() - DIFFUSION * fed;
        delay.Push(fed);
    }
}

}  // namespace

/// A network of delay lines, each fed back into all the others through a Householder reflection.
Wave Reverb(const Wave& dry, Room room) {
    Wave wave = Wave(dry.Seconds() + room.seconds).Add(dry);
    for (const double seconds : DIFFUSER_SECONDS) Diffuse(wave, seconds * room.size);

    std::vector<Line> lines;
    for (const double seconds : LINE_SECONDS) {
        const double length = seconds * room.size;
        // Longer lines lose more per pass, so all fall to a thousandth in room.seconds. With 1
        // second and a length of 0.0297, a pass keeps about 0.81.
        lines.push_back({Delay(length), static_cast<float>(std::pow(0.001, length / room.seconds))});
    }
    const float openness = 1 - std::exp(-TURN * room.brightness / RATE);
    for (float& sample : wave.samples) {
        float sum = 0;
        for (Line& line : lines) {
            line.damped += openness * (line.delay.Oldest() * line.feedback - line.damped);
            sum += line.damped;
        }
        // The reflection keeps the energy: if one of the eight lines holds 1, it gets 0.75 and the
        // others -0.25, whose squares add up to 1. Decay thus comes from feedback and damping
        // alone. The sum must be complete before any line is pushed.
        const float shared = sum * 2 / LINE_SECONDS.size();
        float input = sample;
        for (Line& line : lines) line.delay.Push(line.damped - shared + (input = -input));
        sample = sum / std::sqrt(static_cast<float>(LINE_SECONDS.size()));
    }
    return wave.Fade(0, room.seconds / 4);
}

Wave Outdoors(const Wave& dry, double seconds, double wet) {
    const Wave dull = Wave(dry).LowPass(1900).HighPass(110);
    // The distinct echoes scale with the decay: for 2 seconds they come after 0.26 and 0.58
    // seconds.
    const Wave echoes = Wave(dull).Add(dull, 0.4, seconds * 0.13).Add(dull, 0.22, seconds * 0.29);
    return Wave(dry).Add(Reverb(echoes, {seconds, 2600, 1.3}), wet).Add(dull, wet * 0.35, seconds * 0.13);
}

Wave Indoors(const Wave& dry, double seconds, double wet) { return Wave(dry).Add(Reverb(dry, {seconds, 7000}), wet); }

}  // namespace tarnholt::Synth
