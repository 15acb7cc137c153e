#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Plays every sound of the game by its clip's name: effects, the two music tracks and the battlefield's ambient loops.
/// Each kind has a fixed pool of sources that are used in turn, so a source that is handed out may later be taken for
/// another sound. Whatever plays nothing answers null.
class SoundController : public Component {
public:
    enum class Type { MUSIC, SOUND_FX, ENV };

    static inline Handle<SoundController> instance;

    /// The clips that the game plays by these names of its own, beside those that the definitions name.
    static constexpr std::string_view FIXED_CLIPS[] = {
        "bgm",      "gameplay_bgm",   "footsteps",           "distant_war",     "rain",
        "wind",     "upgrade",        "crate_reward",        "coin_collection", "aircraft",
        "whistle",  "war_horn",       "vehicle_approaching", "victory",         "defeat",
        "spin_tuk", "cashbox_pickup", "button_tap",
    };

    SoundController();

    /// Takes the player's two switches from the store.
    void Init();

    const AudioClip* GetSoundByName(std::string_view name) const;
    AudioSource* PlaySoundEffect(std::string_view name, bool loop = false, float volume = 1);
    AudioSource* PlayEnvSoundEffect(std::string_view name, float volume = 1);
    AudioSource* PlayMusic(const AudioClip* clip, bool loop, float volume);
    AudioSource* PlaySound(const AudioClip* clip, bool loop, float volume, Type type);
    /// Accepts null.
    void StopSound(AudioSource* source);
    /// Fades out everything that is playing.
    void StopAllSounds();
    /// The first source that holds the clip and is not fading out.
    AudioSource* GetAudioSource(std::string_view name);

    /// The menu music.
    void PlayBGMIfNotExists();
    void PlayGamePlayBGM();
    /// Stops the ambient loops as well.
    void StopGamePlayBGM();
    void PlayEnvSounds();
    void StopEnvSounds();

    /// Effects that are playing go on.
    void SoundEffectsOn(bool isOn);
    void MusicOn(bool isOn);
    void Mute(bool isTrue);

    bool isSoundEffectsOn = false;
    bool isMusicOn = false;
    bool isBGMPlaying = false;

private:
    struct Slot {
        AudioSource source;
        Routine fade;
    };

    struct Pool {
        explicit Pool(size_t size) : slots(size), last(size - 1) {}
        Slot& Take();

        std::vector<Slot> slots;
        size_t last;
    };

    void OnCreate() override { instance = this; }
    Pool& _Pool(Type type);
    Sequence _FadeOut(AudioSource* source);

    Pool soundEffectsSourceSlots;
    Pool musicSourceSlots;
    Pool envSoundsSourceSlots;
    AudioSource* _gamePlayBGMSource = nullptr;
    AudioSource* _footstepSource = nullptr;
    AudioSource* _distantWarSource = nullptr;
};

}  // namespace tarnholt
