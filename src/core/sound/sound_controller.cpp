/*
 * Plays clips through three fixed pools of sources, one each for effects, music and ambience. The
 * public play methods look at the switches or choose a volume, then meet in PlaySound, which takes
 * the next slot of the right pool. Stopping is either immediate, for one source, or a fade that
 * runs as a coroutine in the slot. Init reads the switches from the player store, which must exist
 * by then.
 */
#include "core/sound/sound_controller.h"

#include "core/store/local_store.h"

namespace tarnholt {

namespace {

constexpr size_t EFFECT_SOURCES = 10;
constexpr size_t MUSIC_SOURCES = 4;
constexpr size_t AMBIENCE_SOURCES = 4;

constexpr float EFFECT_VOLUME = 0.65f;
constexpr float MENU_MUSIC_VOLUME = 0.2f;
constexpr float BATTLE_MUSIC_VOLUME = 0.135f;
constexpr float SWITCHED_ON_MUSIC_VOLUME = 0.5f;
constexpr float FOOTSTEPS_VOLUME = 0.5f;
constexpr float DISTANT_WAR_VOLUME = 1;
constexpr float FADE_SECONDS = 2;

using Type = SoundController::Type;
constexpr Type ALL_TYPES[] = {Type::SOUND_FX, Type::MUSIC, Type::ENV};

}  // namespace

SoundController::Slot& SoundController::Pool::Take() {
    // `last` starts at the final slot, so the first call hands out slot 0.
    last = (last + 1) % slots.size();
    // Passes over one fading slot at most. With four slots and `last` at 3, a fading slot 0 leads
    // to slot 1, which is handed out even if it is fading too.
    if (slots[last].fade.IsRunning()) last = (last + 1) % slots.size();
    return slots[last];
}

SoundController::SoundController()
    : soundEffectsSourceSlots(EFFECT_SOURCES),
      musicSourceSlots(MUSIC_SOURCES),
      envSoundsSourceSlots(AMBIENCE_SOURCES) {}

void SoundController::Init() {
    instance = this;
    isSoundEffectsOn = LocalStore::instance->isSoundEffectsOn();
    isMusicOn = LocalStore::instance->isMusicOn();
}

const AudioClip* SoundController::GetSoundByName(std::string_view name) const {
    return AudioDevice::instance->GetClip(name);
}

AudioSource* SoundController::PlaySoundEffect(std::string_view name, bool loop, float volume) {
    // The caller's volume is relative: 0.5 plays at 0.325.
    return isSoundEffectsOn ? PlaySound(GetSoundByName(name), loop, volume * EFFECT_VOLUME, Type::SOUND_FX) : nullptr;
}

AudioSource* SoundController::PlayEnvSoundEffect(std::string_view name, float volume) {
    return isSoundEffectsOn ? PlaySound(GetSoundByName(name), true, volume, Type::ENV) : nullptr;
}

AudioSource* SoundController::PlayMusic(const AudioClip* clip, bool loop, float volume) {
    // The music switch is not tested here. Callers pass volume 0 when it is off, so the track runs
    // silently and can be made audible later.
    return PlaySound(clip, loop, volume, Type::MUSIC);
}

AudioSource* SoundController::PlaySound(const AudioClip* clip, bool loop, float volume, Type type) {
    // Returns before a slot is taken, so a missing clip cuts off no other sound.
    if (!clip) return nullptr;
    auto& [source, fade] = _Pool(type).Take();
    // The old sound's fade would silence the new one.
    fade.Stop();
    source.SetClip(clip);
    source.SetLoop(loop);
    // Set for each sound, as the slot may still have the level of a fade that was cut short.
    source.SetVolume(volume);
    source.Play();
    return &source;
}

void SoundController::StopSound(AudioSource* source) {
    if (source) source->Stop();
}

void SoundController::StopAllSounds() {
    for (const Type type : ALL_TYPES) {
        for (auto& [source, fade] : _Pool(type).slots) {
            // A second fade would take the half-faded level as its starting volume and restore
            // that at the end.
            if (source.isPlaying() && !fade.IsRunning()) fade = StartSequence(_FadeOut(&source));
        }
    }
    // Cleared while the old track may still be fading, so the menu music can start again at once
    // in another slot.
    isBGMPlaying = false;
}

AudioSource* SoundController::GetAudioSource(std::string_view name) {
    for (const Type type : ALL_TYPES) {
        for (auto& [source, fade] : _Pool(type).slots) {
            // Does not ask whether the source is still playing.
            if (source.clip() && source.clip()->name == name && !fade.IsRunning()) return &source;
        }
    }
    return nullptr;
}

void SoundController::PlayBGMIfNotExists() {
    if (isBGMPlaying) return;
    isBGMPlaying = PlayMusic(GetSoundByName("bgm"), true, isMusicOn ? MENU_MUSIC_VOLUME : 0) != nullptr;
}

void SoundController::PlayGamePlayBGM() {
    _gamePlayBGMSource = PlayMusic(GetSoundByName("gameplay_bgm"), true, isMusicOn ? BATTLE_MUSIC_VOLUME : 0);
}

void SoundController::StopGamePlayBGM() {
    // The pointer is cleared as it is used: the source may later serve another sound, which a
    // second stop would cut off.
    StopSound(std::exchange(_gamePlayBGMSource, nullptr));
    StopEnvSounds();
}

void SoundController::PlayEnvSounds() {
    _footstepSource = PlayEnvSoundEffect("footsteps", FOOTSTEPS_VOLUME);
    _distantWarSource = PlayEnvSoundEffect("distant_war", DISTANT_WAR_VOLUME);
}

void SoundController::StopEnvSounds() {
    StopSound(std::exchange(_footstepSource, nullptr));
    StopSound(std::exchange(_distantWarSource, nullptr));
}

void SoundController::SoundEffectsOn(bool isOn) {
    isSoundEffectsOn = isOn;
    LocalStore::instance->SetIsSoundEffectsOn(isOn);
}

void SoundController::MusicOn(bool isOn) {
    isMusicOn = isOn;
    // Only the volume changes, so a running track keeps its place. Switching on sets 0.5, whatever
    // level the track began with.
    for (Slot& slot : musicSourceSlots.slots) slot.source.SetVolume(isOn ? SWITCHED_ON_MUSIC_VOLUME : 0);
    LocalStore::instance->SetIsMusicOn(isOn);
}

void SoundController::Mute(bool isTrue) {
    // Both switches are also stored, so Mute(false) turns both on, however they stood before.
    SoundEffectsOn(!isTrue);
    MusicOn(!isTrue);
}

SoundController::Pool& SoundController::_Pool(Type type) {
    if (type == Type::MUSIC) return musicSourceSlots;
    return type == Type::ENV ? envSoundsSourceSlots : soundEffectsSourceSlots;
}

Sequence SoundController::_FadeOut(AudioSource* source) {
    const float startVolume = source->volume();
    while (source->volume() > 0) {
        // The step is a share of the starting volume, so a fade lasts about two seconds from any
        // level. From 0.2, a frame of 0.5 seconds takes off 0.05.
        source->SetVolume(source->volume() - startVolume * Time::Delta() / FADE_SECONDS);
        co_await NextFrame();
    }
    source->Stop();
    // Restored only after the stop, or the sound would be heard again at its old level.
    source->SetVolume(startVolume);
}

}  // namespace tarnholt
