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

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    _UpdateVoice();
}

void AudioSource::Play() {
    if (!_clip) return;
    if (_state != State::PAUSED) {
        Stop();
        // Held until its real settings follow below.
        if (Mixer* mixer = _GetMixer()) _voice = mixer->Start(_clip->samples, {.gain = 0, .paused = true});
    }
    _state = State::PLAYING;
    _UpdateVoice();
}

void AudioSource::Pause() {
    if (_state != State::PLAYING) return;
    _state = State::PAUSED;
    _UpdateVoice();
}

void AudioSource::Stop() {
    _state = State::STOPPED;
    _secondsPlayed = 0;
    if (Mixer* mixer = _GetMixer()) mixer->Stop(std::exchange(_voice, 0));
}

void AudioSource::_Advance(float seconds) {
    if (_state != State::PLAYING) return;
    _secondsPlayed += seconds;
    if (_secondsPlayed < _clip->lengthSeconds) return;

    // The voice is left to end by itself: the sound card runs a little behind.
    if (_loop && _clip->lengthSeconds > 0) {
        _secondsPlayed = std::fmod(_secondsPlayed, _clip->lengthSeconds);
    } else {
        _state = State::STOPPED;
    }
}

void AudioSource::_UpdateVoice() {
    if (Mixer* mixer = _GetMixer()) {
        mixer->Change(_voice, {_mute ? 0 : _volume, _loop && _state != State::STOPPED, _state == State::PAUSED});
    }
}

Mixer* AudioSource::_GetMixer() const { return _device ? _device->_mixer.get() : nullptr; }

}  // namespace tarnholt
