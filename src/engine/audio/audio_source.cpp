/*
 * Keeps a source's own play clock and mirrors it into a mixer voice where there is one. Play and
 * Stop set both, _Advance moves only the clock, and the setters push volume and looping to the
 * current voice. With no mixer, or a clip whose samples are still empty, the clock runs all the
 * same.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/numbers.h"

namespace tarnholt {

AudioSource::AudioSource() : _device(AudioDevice::instance) {
    if (_device) _device->_sources.push_back(this);
}

AudioSource::~AudioSource() {
    Stop();
    if (_device) std::erase(_device->_sources, this);
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    _UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _UpdateVoice();
}

void AudioSource::Play() {
    if (!_clip) return;
    Stop();
    _isPlaying = true;
    _StartVoice();
}

void AudioSource::_StartVoice() {
    Mixer* mixer = _GetMixer();
    if (mixer && _clip->samples) _voice = mixer->Start(_clip->samples, {_volume, _loop});
}

void AudioSource::Stop() {
    _isPlaying = false;
    _secondsPlayed = 0;
    // Swapping in 0, which is no voice's number, makes a second Stop harmless to later voices.
    if (Mixer* mixer = _GetMixer()) mixer->Stop(std::exchange(_voice, 0));
}

void AudioSource::_Advance(float seconds) {
    if (!_isPlaying) return;
    _secondsPlayed += seconds;
    if (_secondsPlayed < _clip->lengthSeconds) return;

    // The voice is left to end by itself: the sound card runs a little behind.
    if (_loop && _clip->lengthSeconds > 0) {
        // Keeps the overshoot: 2.5 s into a 2 s clip becomes 0.5 s.
        _secondsPlayed = std::fmod(_secondsPlayed, _clip->lengthSeconds);
    } else {
        _isPlaying = false;
    }
}

void AudioSource::_UpdateVoice() {
    // Once the clock has run out, turning looping on must not revive a tail that is still
    // sounding.
    if (Mixer* mixer = _GetMixer()) mixer->Change(_voice, {_volume, _loop && _isPlaying});
}

Mixer* AudioSource::_GetMixer() const { return _device ? _device->_mixer.get() : nullptr; }

}  // namespace tarnholt
