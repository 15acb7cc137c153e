/*
 * Reads wave files in two ways. ReadWaveShape walks the chunk headers and learns channels, rate
 * and frame count without reading the samples, while LoadWave has SDL read the whole file and
 * copies the result into AudioSamples. Both accept 16-bit sound with at most two channels, but
 * they report failure differently: one through `problem`, the other through SDL's error text.
 */
#include "engine/audio/wave_file.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio/mixer.h"

namespace tarnholt {
namespace {

constexpr uint16_t PCM = 1;
constexpr uint16_t EXTENSIBLE = 0xfffe;
constexpr uint16_t BITS = 16;
constexpr size_t FORMAT_BYTES = 16;

uint32_t Little(const char* bytes, size_t length) {
    uint32_t value = 0;
    // Goes from the last byte to the first, as the lowest comes first in the file: 44 ac gives
    // 0xac44, 44100. The cast to uint8_t keeps a byte such as ac from being sign-extended. At most
    // 4 bytes fit.
    for (size_t i = length; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

struct Chunk {
    std::array<char, 4> id{};
    uint32_t size = 0;
};

bool ReadChunk(std::ifstream& file, Chunk& chunk) {
    std::array<char, 8> header{};
    if (!file.read(header.data(), header.size())) return false;
    std::memcpy(chunk.id.data(), header.data(), chunk.id.size());
    chunk.size = Little(&header[4], 4);
    return true;
}

bool Is(const Chunk& chunk, const char* id) { return std::memcmp(chunk.id.data(), id, chunk.id.size()) == 0; }

}  // namespace

// The chunks are walked as the sound library walks them: "fmt " somewhere before "data", each padded to an even size.
std::optional<WaveShape> ReadWaveShape(const std::filesystem::path& path, std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 4> wave{};
    Chunk chunk;
    // The RIFF header has the form of a chunk, so ReadChunk takes it too; its size is not used,
    // and the four bytes after it must be WAVE.
    if (!file || !ReadChunk(file, chunk) || !Is(chunk, "RIFF") || !file.read(wave.data(), wave.size()) ||
        std::memcmp(wave.data(), "WAVE", wave.size()) != 0) {
        problem = "not a wave file";
        return std::nullopt;
    }
    WaveShape shape;
    size_t bytesPerFrame = 0;
    while (ReadChunk(file, chunk)) {
        if (Is(chunk, "fmt ") && chunk.size >= FORMAT_BYTES) {
            std::array<char, FORMAT_BYTES> format{};
            if (!file.read(format.data(), format.size())) break;
            const uint32_t tag = Little(&format[0], 2), bits = Little(&format[14], 2);
            shape.channels = Little(&format[2], 2);
            shape.rate = static_cast<int>(Little(&format[4], 4));
            // Being above 0 also marks that a format has been accepted; a "data" chunk met earlier
            // is skipped like an unknown one.
            bytesPerFrame = shape.channels * sizeof(int16_t);
            if ((tag != PCM && tag != EXTENSIBLE) || bits != BITS || shape.channels < 1 ||
                shape.channels > Mixer::CHANNELS || shape.rate <= 0) {
                problem = "expected 16-bit mono or stereo sound";
                return std::nullopt;
            }
            // Skips what is left of the chunk and its padding: a size of 18 skips 2 bytes, and 17
            // skips 1 + 1.
            file.seekg(chunk.size - FORMAT_BYTES + chunk.size % 2, std::ios::cur);
        } else if (Is(chunk, "data") && bytesPerFrame > 0) {
            const std::streamoff start = file.tellg();
            file.seekg(0, std::ios::end);
            // The size in the header is only a claim, so it is compared with the bytes that really
            // follow.
            if (file.tellg() - start < chunk.size || chunk.size < sizeof(int16_t)) break;
            shape.frames = chunk.size / sizeof(int16_t) / shape.channels;
            return shape;
        } else {
            // A jump beyond the end shows up as a failed read of the next header, which ends the
            // loop.
            file.seekg(chunk.size + chunk.size % 2, std::ios::cur);
        }
    }
    problem = "the file is cut short";
    return std::nullopt;
}

std::shared_ptr<AudioSamples> LoadWave(const std::filesystem::path& path) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) return nullptr;
    // Frees SDL's buffer on every return below, the failing one included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    // The samples must be in the machine's own byte order, because they are copied into int16_t
    // unchanged.
    if (format.format != AUDIO_S16SYS || format.channels > Mixer::CHANNELS || size < sizeof(int16_t)) {
        // The load itself succeeded, so SDL has no reason of its own to give the caller.
        SDL_SetError("expected 16-bit mono or stereo sound");
        return nullptr;
    }

    auto samples = std::make_shared<AudioSamples>();
    samples->channels = format.channels;
    samples->rate = format.freq;
    // Rounds down to whole samples, 5 bytes giving 2, and the copy uses this rounded size.
    samples->values.resize(size / sizeof(int16_t));
    std::memcpy(samples->values.data(), bytes, samples->values.size() * sizeof(int16_t));
    return samples;
}

}  // namespace tarnholt
