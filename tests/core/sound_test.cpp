/*
 * Plays short silent-running tests of SoundController on wave files written to a temporary folder,
 * and reads the results from the audio sources it hands out. Sources are shared and reused, so the
 * tests look at which source a sound gets, how its volume moves while it fades, and what muting
 * leaves behind after a reload.
 */
#include "core/sound/sound_controller.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"
#include "support/core_test.h"
#include "support/wave_file.h"

namespace tarnholt {
namespace {

class SoundTest : public CoreTest {
protected:
    SoundTest() {
        for (const std::string name : {"upgrade", "victory", "bgm", "gameplay_bgm", "distant_war", "rain", "wind"}) {
            EXPECT_TRUE(WriteFile(_folder.path / "sounds" / (name + ".wav"), WaveFile()));
        }
    }

    static SoundController& Sound() { return *SoundController::instance; }

private:
    // The folder comes before the assets, which are built from its path and must be destroyed
    // first.
    TempFolder _folder;
    Assets _assets{_folder.path};
};

TEST_F(SoundTest, TheEleventhEffectCutsOffTheFirst) {
    AudioSource* first = Sound().PlaySoundEffect("upgrade", false, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->volume(), 0.65f);
    EXPECT_FALSE(Sound().PlaySoundEffect("") || Sound().PlaySoundEffect("unknown")) << "and they take no source";
    // With the first, these make ten effects on ten sources, so the next one has to take the
    // oldest. Had the two refused names used up sources, this loop would already have come round
    // to the first.
    for (int i = 0; i < 9; ++i) EXPECT_NE(Sound().PlaySoundEffect("upgrade"), first);
    EXPECT_EQ(Sound().PlaySoundEffect("victory"), first);
    EXPECT_EQ(first->clip()->name, "victory");
}

TEST_F(SoundTest, TheMenuMusicFadesOutUnderTheBattles) {
    Sound().PlayBGMIfNotExists();
    Sound().PlayBGMIfNotExists();
    Step();
    // Fetched before the stop, because a fading source is no longer found by its name.
    const AudioSource* menu = Sound().GetAudioSource("bgm");
    Sound().StopAllSounds();
    EXPECT_FALSE(Sound().GetAudioSource("bgm")) << "it was started once, and is fading";
    Sound().PlayGamePlayBGM();
    Sound().PlayEnvSounds();
    Wait(1);
    EXPECT_NEAR(menu->volume(), 0.1f, 0.005f);
    Wait(1.1);
    EXPECT_FALSE(menu->isPlaying());

    const AudioSource* battle = Sound().GetAudioSource("gameplay_bgm");
    const AudioSource* ambience = Sound().GetAudioSource("distant_war");
    EXPECT_TRUE(battle->isPlaying() && ambience->isPlaying());
    EXPECT_EQ(battle->volume(), 0.135f);
    Sound().StopGamePlayBGM();
    EXPECT_FALSE(battle->isPlaying() || ambience->isPlaying());
}

TEST_F(SoundTest, ASoundThatTakesAFadingSourceIsNotFadedWithIt) {
    for (int i = 0; i < 4; ++i) Sound().PlayEnvSoundEffect("rain");
    Sound().StopAllSounds();
    // The four rains are fading when the wind takes over one of their sources. The wait outlasts
    // the fade, which would have silenced the wind had it stayed tied to the source.
    const AudioSource* wind = Sound().PlayEnvSoundEffect("wind", 0.5f);
    Wait(3);
    EXPECT_TRUE(wind->isPlaying());
    EXPECT_EQ(wind->volume(), 0.5f);
}

TEST_F(SoundTest, MutingIsRememberedAndMusicCanBeSwitchedBackOn) {
    Sound().Mute(true);
    LoadCore();
    EXPECT_FALSE(Sound().PlaySoundEffect("upgrade") || Sound().PlayEnvSoundEffect("rain"));
    // Unlike effects, muted music still gets a source, at volume 0, so that MusicOn has something
    // to raise.
    Sound().PlayBGMIfNotExists();
    const AudioSource* music = Sound().GetAudioSource("bgm");
    EXPECT_EQ(music->volume(), 0);
    Sound().MusicOn(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0.5f);
}

}  // namespace
}  // namespace tarnholt
