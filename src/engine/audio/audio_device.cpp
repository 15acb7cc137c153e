#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"

namespace tarnholt {
namespace {

constexpr Uint16 BUFFER_FRAMES = 4 * Mixer::BLOCK_FRAMES;

/// Null on failure, with the reason in SDL_GetError.
std::shared_ptr<AudioSamples> LoadWave(const std::filesystem::path& path) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > Mixer::CHANNELS || size < sizeof(int16_t)) {
        SDL_SetError("expected 16-bit mono or stereo sound");
        return nullptr;
    }

    auto samples = std::make_shared<AudioSamples>();
    samples->channels = format.channels;
    samples->rate = format.freq;
    samples->values.resize(size / sizeof(int16_t));
    std::memcpy(samples->values.data(), bytes, samples->values.size() * sizeof(int16_t));
    return samples;
}

std::unique_ptr<AudioClip> LoadClip(std::string_view name, bool keepSamples) {
    const std::string file = fmt::format("sounds/{}.wav", name);
    const auto samples = LoadWave(Assets::instance->Path(file));
    if (!samples) {
        Log::Warning("{}: {}", file, SDL_GetError());
        return nullptr;
    }
    const float length = static_cast<float>(samples->FrameCount()) / static_cast<float>(samples->rate);
    return std::make_unique<AudioClip>(AudioClip{std::string(name), length, keepSamples ? samples : nullptr});
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the sound library prints lines of its own beside the game's single line on what is wrong, and
/// the game says in its log that it plays silent. The library stays loaded, so that the handler stays in place.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsa);
    }
}

bool StartAudio() {
    QuietenAlsa();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

/// The sound card, pulling from a mixer on its own thread.
class AudioDevice::Output {
public:
    explicit Output(Mixer& mixer) : _isStarted(StartAudio()) {
        const SDL_AudioSpec format{.freq = Mixer::RATE,
                                   .format = AUDIO_F32SYS,
                                   .channels = Mixer::CHANNELS,
                                   .samples = BUFFER_FRAMES,
                                   .callback = _Fill,
                                   .userdata = &mixer};
        if (_isStarted) _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (IsOpen()) SDL_CloseAudioDevice(_id);
        if (_isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return _id != 0; }
    void SetPaused(bool paused) const { SDL_PauseAudioDevice(_id, paused ? 1 : 0); }

private:
    static void _Fill(void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    bool _isStarted;
    SDL_AudioDeviceID _id = 0;
};

AudioDevice::AudioDevice(bool silent) {
    instance = this;
    if (silent) return;

    _mixer = std::make_unique<Mixer>();
    _output = std::make_unique<Output>(*_mixer);
    if (_output->IsOpen()) {
        _output->SetPaused(false);
    } else {
        Log::Warning("No audio device, so the game runs silent: {}", SDL_GetError());
        _output.reset();
        _mixer.reset();
    }
}

AudioDevice::~AudioDevice() {
    for (AudioSource* source : _sources) source->SetClip(nullptr);
}

const AudioClip* AudioDevice::GetClip(std::string_view name) {
    if (name.empty()) return nullptr;
    auto entry = _clips.find(name);
    if (entry == _clips.end()) entry = _clips.emplace(name, LoadClip(name, !IsSilent())).first;
    return entry->second.get();
}

void AudioDevice::Update(float realDeltaSeconds) {
    if (_isSuspended) return;
    for (AudioSource* source : _sources) source->_Advance(realDeltaSeconds);
}

void AudioDevice::SetSuspended(bool suspended) {
    _isSuspended = suspended;
    if (_output) _output->SetPaused(suspended);
}

}  // namespace tarnholt
