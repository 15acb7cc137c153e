/*
 * Mixes in blocks: Render lets each voice add itself to a block, drops those that report their
 * end, and passes the sum to the limiter, which writes out the block before it. Start, Change,
 * Stop and Render take the same mutex, so a change falls between two Render calls, not inside one.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

namespace tarnholt {
namespace {

constexpr float FULL_SCALE = 32768;
constexpr float CEILING = 0.95f;
/// How fast the limiter lets go, as a factor per block: 6 dB in about 0.4 s.
constexpr float RELEASE = 1.01f;

float GainThatFits(std::span<const float> block) {
    // Starting from the ceiling keeps the gain at 1 or less: a peak of 1.9 gives 0.5, a quiet
    // block gives 1.
    float peak = CEILING;
    for (const float value : block) peak = std::max(peak, std::abs(value));
    return CEILING / peak;
}

float RampAt(float from, float to, size_t frame) {
    // The + 1 makes the last frame land on `to`, (255 + 1) / 256 = 1, so the next block carries on
    // without a step.
    return Lerp(from, to, static_cast<float>(frame + 1) / Mixer::BLOCK_FRAMES);
}

}  // namespace

uint64_t Mixer::Start(std::shared_ptr<const AudioSamples> samples, VoiceSettings settings) {
    const std::lock_guard lock(_mutex);
    _voices.push_back({++_lastId, std::move(samples), settings, settings.gain});
    return _lastId;
}

void Mixer::Change(uint64_t id, VoiceSettings settings) {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice == _voices.end()) return;
    voice->settings = settings;
    // A voice not yet heard has nothing to ramp from, so it takes the new gain at once.
    if (voice->position == 0) voice->gain = settings.gain;
}

void Mixer::Stop(uint64_t id) {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice == _voices.end()) return;
    voice->isStopping = true;
    // Only an unheard voice goes at once; any other stays for one more block, in which AddTo fades
    // it to 0.
    if (voice->position == 0) _voices.erase(voice);
}

void Mixer::Render(std::span<float> output) {
    const std::lock_guard lock(_mutex);
    for (; output.size() >= _delayed.size(); output = output.subspan(_delayed.size())) {
        Block block{};
        std::erase_if(_voices, [&block](Voice& voice) { return !voice.AddTo(block); });
        _Limit(block, output);
    }
}

bool Mixer::Voice::AddTo(Block& block) {
    const float target = isStopping ? 0 : settings.gain;
    const size_t frameCount = samples->FrameCount();
    // Resamples by stepping through the clip: a 22050 Hz clip moves 0.5 frames per output frame.
    const double step = static_cast<double>(samples->rate) / RATE;
    for (size_t frame = 0; frame < BLOCK_FRAMES; ++frame, position += step) {
        if (position >= static_cast<double>(frameCount)) {
            if (!settings.loop || frameCount == 0) return false;
            // The fraction past the end is kept, so a loop does not drift.
            position = std::fmod(position, frameCount);
        }
        const auto before = static_cast<size_t>(position);
        // The last frame blends into the first when looping, and otherwise into itself.
        const size_t after = before + 1 < frameCount ? before + 1 : settings.loop ? 0 : before;
        const auto between = static_cast<float>(position - static_cast<double>(before));
        const float scale = RampAt(gain, target, frame) / FULL_SCALE;
        for (size_t channel = 0; channel < CHANNELS; ++channel) {
            // Mono reads channel 0 for both sides.
            const int16_t* values = samples->values.data() + channel % samples->channels;
            block[frame * CHANNELS + channel] +=
                scale * Lerp<float>(values[before * samples->channels], values[after * samples->channels], between);
        }
    }
    gain = target;
    return !isStopping;
}

/// Sound leaves one block late, so the gain is already down when a peak arrives.
void Mixer::_Limit(const Block& next, std::span<float> output) {
    // The ramp over the delayed block ends at a gain that fits both blocks, so the next one starts
    // low enough: if it peaks at 1.9, the gain is at 0.5 before it sounds.
    const float target = std::min({_limiterGain * RELEASE, GainThatFits(_delayed), GainThatFits(next)});
    for (size_t i = 0; i < _delayed.size(); ++i) output[i] = _delayed[i] * RampAt(_limiterGain, target, i / CHANNELS);
    _limiterGain = target;
    _delayed = next;
}

}  // namespace tarnholt
