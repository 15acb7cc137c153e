/*
 * Brings a raw clip to its final level in a fixed order: offset, loudness, peaks, tail. The offset
 * goes first because it would distort the measures that follow, and the tail last because it is
 * judged at the finished level. Loudness and limiting apply one gain to all channels, which keeps
 * left and right in balance.
 */
#include "sounds/dsp/master.h"

#include <algorithm>
#include <numeric>

namespace tarnholt::Synth {
namespace {

constexpr double SILENCE = 0.0015;
// Both limiter times are time constants: after one of them, the gap between the gain and 1 has
// shrunk to about 37%.
constexpr double LIMITER_ATTACK = 0.002;
constexpr double LIMITER_RELEASE = 0.04;

void RemoveMean(Wave& wave) {
    const double mean = std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0) / wave.samples.size();
    for (float& sample : wave.samples) sample -= mean;
}

// The louder channel decides the gain. The clip must not be silent, as its loudness is the
// divisor.
void SetLoudness(Clip& clip, double decibels) {
    double loudness = 0;
    for (const Wave& channel : clip.channels) loudness = std::max(loudness, channel.Loudness());
    for (Wave& channel : clip.channels) channel.Gain(FromDecibels(decibels) / loudness);
}

/// Eases the gain down ahead of each peak and up again after it. In a loop the easing runs on across the seam.
void Limit(Clip& clip, Playback playback) {
    const size_t length = clip.channels.front().samples.size();
    std::vector<double> gain(length, 1);
    for (const Wave& channel : clip.channels) {
        for (size_t i = 0; i < length; ++i) {
            // A sample of 1.78 gets a gain of 0.89 / 1.78 = 0.5; one below the ceiling gets 1.
            gain[i] = std::min(gain[i], CEILING / std::max<double>(std::abs(channel.samples[i]), CEILING));
        }
    }
    const auto ease = [playback](auto first, auto last, double seconds) {
        double level = 1;
        // A pass can only lower gains, so the ceiling still holds afterwards. The second lap of a
        // loop starts from the level at which the first ended.
        for (int lap = playback == Playback::LOOP ? 2 : 1; lap > 0; --lap) {
            for (auto at = first; at != last; ++at) *at = level = std::min(*at, level + (1 - level) / (seconds * RATE));
        }
    };
    // Run backwards, the recovery towards 1 becomes a fall ahead of the peak.
    ease(gain.rbegin(), gain.rend(), LIMITER_ATTACK);
    ease(gain.begin(), gain.end(), LIMITER_RELEASE);
    for (Wave& channel : clip.channels) {
        for (size_t i = 0; i < length; ++i) channel.samples[i] *= gain[i];
    }
}

void TrimTail(Clip& clip) {
    size_t length = 0;
    for (const Wave& channel : clip.channels) {
        // Starting at the length found so far, a later channel can only extend it, so both keep
        // the longer tail.
        for (size_t i = length; i < channel.samples.size(); ++i) {
            if (std::abs(channel.samples[i]) > SILENCE) length = i + 1;
        }
    }
    for (Wave& channel : clip.channels) {
        channel.samples.resize(length);
        channel.Fade(0.0003, channel.Seconds() / 10);
    }
}

}  // namespace

void Master(Clip& clip, Playback playback, double decibels) {
    for (Wave& channel : clip.channels) {
        if (playback == Playback::LOOP) {
            // A filter would have to settle at the start and so spoil the seam; subtracting a
            // constant does not.
            RemoveMean(channel);
        } else {
            channel.HighPass(28);
        }
    }
    SetLoudness(clip, decibels);
    Limit(clip, playback);
    if (playback == Playback::ONCE) TrimTail(clip);
}

}  // namespace tarnholt::Synth
