#include <cstdint>

#include "sounds/dsp/master.h"

namespace tarnholt::Synth {
namespace {

constexpr uint32_t SAMPLE_BYTES = 2;
constexpr uint32_t FORMAT_BYTES = 16;
constexpr uint32_t HEADER_BYTES_AFTER_SIZE = 36;
constexpr uint32_t PCM = 1;

void Append(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

std::string EncodeWav(const Clip& clip) {
    const size_t frames = clip.channels.front().samples.size();
    const uint32_t frameBytes = clip.channels.size() * SAMPLE_BYTES;
    std::string bytes = "RIFF";
    Append(bytes, HEADER_BYTES_AFTER_SIZE + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, FORMAT_BYTES, 4);
    Append(bytes, PCM, 2);
    Append(bytes, clip.channels.size(), 2);
    Append(bytes, RATE, 4);
    Append(bytes, RATE * frameBytes, 4);
    Append(bytes, frameBytes, 2);
    Append(bytes, SAMPLE_BYTES * 8, 2);
    bytes += "data";
    Append(bytes, frames * frameBytes, 4);
    for (size_t i = 0; i < frames; ++i) {
        for (const Wave& channel : clip.channels)
            Append(bytes, std::lround(channel.samples[i] * INT16_MAX), SAMPLE_BYTES);
    }
    return bytes;
}

}  // namespace tarnholt::Synth
