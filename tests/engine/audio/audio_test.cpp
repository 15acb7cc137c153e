#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/temp_folder.h"
#include "support/wave_file.h"

namespace tarnholt {
namespace {

float Tone(size_t frame) { return std::sin(static_cast<float>(frame) * 0.05f); }

std::shared_ptr<AudioSamples> ToneSamples(size_t frames) {
    auto samples = std::make_shared<AudioSamples>(AudioSamples{.rate = Mixer::RATE});
    for (size_t frame = 0; frame < frames; ++frame)
        samples->values.push_back(static_cast<int16_t>(Tone(frame) * 16384));
    return samples;
}

/// The left channel of the next blocks.
std::vector<float> Listen(Mixer& mixer, size_t blocks) {
    std::vector<float> stereo(blocks * Mixer::BLOCK_FRAMES * Mixer::CHANNELS);
    mixer.Render(stereo);
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += Mixer::CHANNELS) left.push_back(stereo[i]);
    return left;
}

TEST(Mixer, OneVoicePassesUnchangedAndFortyAreTurnedDownUndistorted) {
    for (const auto& [voices, level] : {std::pair{1, 0.5f}, {40, 0.95f}}) {
        Mixer mixer;
        for (int i = 0; i < voices; ++i) mixer.Start(ToneSamples(4000), {});
        Listen(mixer, 1);
        const std::vector<float> heard = Listen(mixer, 10);
        for (size_t frame = 0; frame < heard.size(); ++frame) ASSERT_NEAR(heard[frame], level * Tone(frame), 0.002f);
    }
}

TEST(Mixer, ALoopGoesOnUntilItIsStoppedAndThenFadesWithoutAClick) {
    Mixer mixer;
    const auto steady = std::make_shared<AudioSamples>(AudioSamples{std::vector<int16_t>(100, 16384), 2, 22050});
    const uint64_t voice = mixer.Start(steady, {.loop = true});
    EXPECT_FLOAT_EQ(Listen(mixer, 8).back(), 0.5f);

    mixer.Stop(voice);
    const std::vector<float> heard = Listen(mixer, 3);
    for (size_t frame = 1; frame < heard.size(); ++frame) ASSERT_NEAR(heard[frame], heard[frame - 1], 0.01f);
    EXPECT_EQ(heard.back(), 0);
}

TEST(AudioSource, AnswersAlikeWithAndWithoutASoundCard) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "sounds/beep.wav", WaveFile()));
    const Assets assets(folder.path);

    for (const std::string driver : {"no-such-card", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        AudioDevice device(false);
        EXPECT_EQ(device.IsSilent(), driver != "dummy");
        AudioSource source;
        const auto isPlayingAfter = [&](float seconds) {
            device.Update(seconds);
            return source.isPlaying();
        };

        source.SetClip(device.GetClip("beep"));
        source.Play();
        EXPECT_TRUE(isPlayingAfter(0.6f));
        device.SetSuspended(true);
        EXPECT_TRUE(isPlayingAfter(5));
        device.SetSuspended(false);
        EXPECT_TRUE(isPlayingAfter(0.3f));
        EXPECT_FALSE(isPlayingAfter(0.2f));
        source.SetLoop(true);
        source.Play();
        EXPECT_TRUE(isPlayingAfter(100));
    }
}

TEST(AudioDevice, AMissingOrBadClipIsLoggedOnce) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "sounds/bad.wav", WaveFile().substr(0, 30)));
    const Assets assets(folder.path);
    LogStream log(false);
    int entries = 0;
    log.OnEntry.Connect(&log, [&](const LogEntry&) { ++entries; });

    AudioDevice device(true);
    for (const char* name : {"", "bad", "missing", "bad", "missing"}) EXPECT_EQ(device.GetClip(name), nullptr);
    log.Update();
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace tarnholt
