#pragma once

#include "engine/audio/audio_device.h"

namespace tarnholt {

/// Plays one clip at a time on the AudioDevice. Changes of volume, looping and muting apply to what is playing.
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
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    /// Plays from the start, or goes on after Pause.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return _state == State::PLAYING; }

private:
    friend class AudioDevice;
    enum class State { STOPPED, PLAYING, PAUSED };

    void _Advance(float seconds);
    void _UpdateVoice();
    Mixer* _GetMixer() const;

    Handle<AudioDevice> _device;
    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    State _state = State::STOPPED;
    float _secondsPlayed = 0;
    uint64_t _voice = 0;
};

}  // namespace tarnholt
