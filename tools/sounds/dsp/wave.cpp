#include "sounds/dsp/wave.h"

#include <algorithm>

namespace tarnholt::Synth {

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Wave::Loudness() const {
    const size_t window = Frames(0.2);
    const std::vector<float> heard = Wave(*this).HighPass(90, 0.5).samples;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

Wave& Wave::Add(const Wave& other, double gain, double at) {
    const size_t start = Frames(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Wave& Wave::Layer(const Wave& other, double peak, double at) { return Add(other, peak / other.Peak(), at); }

Wave& Wave::Gain(const Curve& gain) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain.At(SecondsAt(i));
    return *this;
}

Wave& Wave::Strike(double attack) {
    const double fall = std::pow(0.001, 1.0 / samples.size());
    double level = 1;
    for (float& sample : samples) sample *= level *= fall;
    return Fade(attack, Seconds() / 10);
}

Wave& Wave::Fade(double in, double out) {
    const size_t rise = std::min(Frames(in), samples.size());
    const size_t fall = std::min(Frames(out), samples.size());
    for (size_t i = 0; i < rise; ++i) samples[i] *= static_cast<float>(i) / rise;
    for (size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fall;
    return *this;
}

Wave& Wave::Tremolo(double frequency, double depth) {
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= 1 - depth * (1 - std::cos(TURN * frequency * SecondsAt(i))) / 2;
    }
    return *this;
}

Wave& Wave::Drive(double amount) {
    const double before = amount / Peak();
    const double after = 1 / std::tanh(amount);
    for (float& sample : samples) sample = std::tanh(sample * before) * after;
    return *this;
}

Wave& Wave::Wrap(double seconds) {
    const size_t length = Frames(seconds);
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Wave& Wave::Splice(double seconds) {
    const size_t length = Frames(seconds);
    const size_t overlap = samples.size() - length;
    for (size_t i = 0; i < overlap; ++i) {
        const double angle = TURN / 4 * i / overlap;
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
    return *this;
}

}  // namespace tarnholt::Synth
