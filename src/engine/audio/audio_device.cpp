#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wave_file.h"
#include "engine/platform/assets.h"
#include "engine/platform/log.h"

namespace tarnholt {
namespace {

constexpr Uint16 BUFFER_FRAMES = 4 * Mixer::BLOCK_FRAMES;

/// Longer sounds, music and the battle's background, are read on a thread of their own, as reading one would hold up
/// the frame that first plays it by tens of milliseconds.
constexpr size_t LONGEST_READ_AT_ONCE = 1 << 20;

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
    if (entry == _clips.end()) entry = _clips.emplace(name, _LoadClip(name)).first;
    return entry->second.get();
}

// A silent device needs only the length of a sound. A sound card gets a short sound at once, and a long one as soon as
// it has been read: a source that plays it meanwhile is playing, and is heard from then on.
std::unique_ptr<AudioClip> AudioDevice::_LoadClip(std::string_view name) {
    const std::string file = fmt::format("sounds/{}.wav", name);
    const std::filesystem::path path = Assets::instance->Path(file);
    std::string problem;
    const std::optional<WaveShape> shape = ReadWaveShape(path, problem);
    if (!shape) {
        Log::Warning("{}: {}", file, problem);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(AudioClip{std::string(name), shape->LengthSeconds(), nullptr});
    if (IsSilent()) return clip;
    if (shape->frames * shape->channels * sizeof(int16_t) > LONGEST_READ_AT_ONCE) {
        _reading.push_back({clip.get(), file, std::async(std::launch::async, LoadWave, path)});
    } else if (!(clip->samples = LoadWave(path))) {
        Log::Warning("{}: {}", file, SDL_GetError());
    }
    return clip;
}

void AudioDevice::_TakeReadClips() {
    std::erase_if(_reading, [this](Reading& reading) {
        if (reading.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        reading.clip->samples = reading.samples.get();
        if (!reading.clip->samples) Log::Warning("{}: {}", reading.file, "the sound cannot be read");
        for (AudioSource* source : _sources) {
            if (source->_clip == reading.clip && source->_isPlaying && !source->_voice) source->_StartVoice();
        }
        return true;
    });
}

void AudioDevice::Update(float realDeltaSeconds) {
    if (!_reading.empty()) _TakeReadClips();
    if (_isSuspended) return;
    for (AudioSource* source : _sources) source->_Advance(realDeltaSeconds);
}

void AudioDevice::SetSuspended(bool suspended) {
    _isSuspended = suspended;
    if (_output) _output->SetPaused(suspended);
}

}  // namespace tarnholt
