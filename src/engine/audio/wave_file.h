#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tarnholt {

struct AudioSamples;

/// What a sound file's header says of the sound, read without its samples.
struct WaveShape {
    size_t channels = 0;
    int rate = 0;
    size_t frames = 0;

    float LengthSeconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }
};

/// A 16-bit mono or stereo wave file whose samples are all there. Otherwise null, with the reason in `problem`.
std::optional<WaveShape> ReadWaveShape(const std::filesystem::path& path, std::string& problem);
/// The whole sound. Null on failure, with the reason in SDL_GetError.
std::shared_ptr<AudioSamples> LoadWave(const std::filesystem::path& path);

}  // namespace tarnholt
