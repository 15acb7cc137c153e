#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace tarnholt {

class AudioSource;
class Mixer;
struct AudioSamples;

/// A sound of the asset folder. It belongs to the AudioDevice and lives as long.
struct AudioClip {
    std::string name;
    float lengthSeconds = 0;
    /// Empty on a silent device, and while a long sound is still being read.
    std::shared_ptr<const AudioSamples> samples;
};

/// The loudspeaker and the clips. Asked to be silent, or finding no sound card, it plays nothing, and sources answer
/// just the same: whether one is playing follows from the time given to Update, never from the hardware.
class AudioDevice : public Tracked {
public:
    static inline Handle<AudioDevice> instance;

    explicit AudioDevice(bool silent);
    ~AudioDevice() override;

    /// sounds/<name>.wav, loaded on first use. Null for an empty name, and (logged once) for a missing or bad file.
    const AudioClip* GetClip(std::string_view name);

    void Update(float realDeltaSeconds);

    /// Holds every sound, for while the game is in the background.
    void SetSuspended(bool suspended);
    bool IsSilent() const { return !_mixer; }

private:
    friend class AudioSource;
    class Output;
    struct Reading {
        AudioClip* clip;
        std::string file;
        std::future<std::shared_ptr<AudioSamples>> samples;
    };

    std::unique_ptr<AudioClip> _LoadClip(std::string_view name);
    void _TakeReadClips();

    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _clips;
    std::vector<AudioSource*> _sources;
    std::unique_ptr<Mixer> _mixer;
    std::unique_ptr<Output> _output;
    std::vector<Reading> _reading;
    bool _isSuspended = false;
};

}  // namespace tarnholt
