#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace tarnholt {

/// A clip's sound: one or two interleaved channels.
struct AudioSamples {
    std::vector<int16_t> values;
    size_t channels = 1;
    int rate = 0;

    size_t FrameCount() const { return values.size() / channels; }
};

struct VoiceSettings {
    float gain = 1;
    bool loop = false;
};

/// Sums the playing voices into stereo. Every change of gain is ramped, so cutting a sound off does not click, and a
/// look-ahead limiter turns the sum down instead of clipping it. Render runs on the audio thread, the rest on the main.
class Mixer {
public:
    static constexpr int RATE = 44100;
    static constexpr size_t CHANNELS = 2;
    static constexpr size_t BLOCK_FRAMES = 256;

    /// Returns the voice's number, never 0. A voice that has ended ignores Change and Stop.
    uint64_t Start(std::shared_ptr<const AudioSamples> samples, VoiceSettings settings);
    void Change(uint64_t id, VoiceSettings settings);
    void Stop(uint64_t id);

    /// Fills a whole number of blocks.
    void Render(std::span<float> output);

private:
    using Block = std::array<float, BLOCK_FRAMES * CHANNELS>;

    struct Voice {
        uint64_t id;
        std::shared_ptr<const AudioSamples> samples;
        VoiceSettings settings;
        float gain;
        double position = 0;
        bool isStopping = false;

        /// False once the voice has ended.
        bool AddTo(Block& block);
    };

    void _Limit(const Block& next, std::span<float> output);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    uint64_t _lastId = 0;
    Block _delayed{};
    float _limiterGain = 1;
};

}  // namespace tarnholt
