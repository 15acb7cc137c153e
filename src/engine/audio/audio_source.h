#pragma once

#include "engine/audio/audio_device.h"

namespace tarnholt {

/// Plays one clip at a time on the AudioDevice. Changes of volume and looping apply to what is playing.
class AudioSource : public Tracked {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip* clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(const AudioClip* clip);
    float volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);

    /// Plays from the start.
    void Play();
    void Stop();
    bool isPlaying() const { return _isPlaying; }

private:
    friend class AudioDevice;

    void _StartVoice();
    void _Advance(float seconds);
    void _UpdateVoice();
    Mixer* _GetMixer() const;

    Handle<AudioDevice> _device;
    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _isPlaying = false;
    float _secondsPlayed = 0;
    uint64_t _voice = 0;
};

}  // namespace tarnholt
