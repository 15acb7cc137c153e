/*
 * Checks sound from the bytes of a WAV file up to a source that plays it. The mixer tests render
 * blocks by hand and compare the left channel with a known signal. The file tests assemble headers
 * byte by byte and hold the quick header reading against a full load. The source tests move a
 * device on by given seconds, with and without a working driver, so playing time follows Update
 * and not the wall clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wave_file.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/temp_folder.h"
#include "support/wave_file.h"

namespace tarnholt {
namespace {

// Lowest byte first, as RIFF files store numbers: Little(0x4001, 4) gives 01 40 00 00. At most
// four bytes may be asked for, since a 32-bit value cannot be shifted by 32.
std::string Little(uint32_t value, size_t bytes) {
    std::string text;
    for (size_t i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xff);
    return text;
}

struct WaveLayout {
    int channels = 1;
    int bits = 16;
    // 16384 bytes of 16-bit mono are 8192 frames, which is one second at the rate that Wave
    // writes.
    uint32_t dataBytes = 0x4000;
    /// Chunks that the reader should pass over, before the format and between it and the samples.
    std::string before, between;
    /// Bytes of the samples left out of the file.
    uint32_t missing = 0;
};

std::string Wave(const WaveLayout& layout) {
    // A rate that is a power of two keeps lengths such as 0.5 exact in a float, so they can be
    // compared for equality. A block is one frame: two channels of 16 bits make 4 bytes.
    const uint32_t rate = 8192, block = layout.channels * layout.bits / 8;
    const std::string format = "fmt " + Little(16, 4) + Little(1, 2) + Little(layout.channels, 2) + Little(rate, 4) +
                               Little(rate * block, 4) + Little(block, 2) + Little(layout.bits, 2);
    // The header states the full size even when bytes are missing, so such a file ends before its
    // samples do.
    const std::string body = "WAVE" + layout.before + format + layout.between + "data" + Little(layout.dataBytes, 4) +
                             std::string(layout.dataBytes - layout.missing, '\0');
    return "RIFF" + Little(body.size(), 4) + body;
}

float Tone(size_t frame) { return std::sin(static_cast<float>(frame) * 0.05f); }

// 16384 is half of a 16-bit sample's full scale, so one voice is heard at 0.5 times Tone.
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
    // Forty equal voices would add up to 20 times Tone; they must come out at 0.95 with the shape
    // of the wave kept, not cut off at its peaks.
    for (const auto& [voices, level] : {std::pair{1, 0.5f}, {40, 0.95f}}) {
        Mixer mixer;
        for (int i = 0; i < voices; ++i) mixer.Start(ToneSamples(4000), {});
        // This block is thrown away and the next is compared from Tone(0) on: what is rendered
        // runs one block behind the voices.
        Listen(mixer, 1);
        const std::vector<float> heard = Listen(mixer, 10);
        for (size_t frame = 0; frame < heard.size(); ++frame) ASSERT_NEAR(heard[frame], level * Tone(frame), 0.002f);
    }
}

TEST(Mixer, ALoopGoesOnUntilItIsStoppedAndThenFadesWithoutAClick) {
    Mixer mixer;
    // Fifty stereo frames of one value, half of full scale, so any step heard after Stop comes
    // from the stopping and not from the sound.
    const auto steady = std::make_shared<AudioSamples>(AudioSamples{std::vector<int16_t>(100, 16384), 2, 22050});
    const uint64_t voice = mixer.Start(steady, {.loop = true});
    EXPECT_FLOAT_EQ(Listen(mixer, 8).back(), 0.5f);

    mixer.Stop(voice);
    const std::vector<float> heard = Listen(mixer, 3);
    // At no more than about 0.01 a frame, the fall from 0.5 has to be spread over some fifty
    // frames or more.
    for (size_t frame = 1; frame < heard.size(); ++frame) ASSERT_NEAR(heard[frame], heard[frame - 1], 0.01f);
    EXPECT_EQ(heard.back(), 0);
}

TEST(AudioSource, AnswersAlikeWithAndWithoutASoundCard) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "sounds/beep.wav", WaveFile()));
    const Assets assets(folder.path);

    for (const std::string driver : {"no-such-card", "dummy"}) {
        // Set before the device is created, because SDL looks at the variable when it opens its
        // audio. Its dummy driver needs no hardware, while the other name matches no driver and
        // leaves the device silent.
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
        // Time that passes while suspended does not count: the beep has played 0.6 s before and
        // after these five seconds, then 0.9 s, and is over by 1.1 s.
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

// The length is read from the header alone, and must be what the whole sound, as the sound library reads it, lasts.
TEST(WaveFile, TheHeaderGivesTheLengthOfWhatTheSoundLibraryReads) {
    // A chunk of odd size is followed by a padding byte that its size leaves out. A reader that
    // skipped only the three bytes would look for the next chunk one byte too early.
    const std::string odd = "LIST" + Little(3, 4) + "abc" + std::string(1, '\0');
    // Negative seconds mark a file that both must not accept as a sound: here the header reading
    // has to refuse it and say why. A stray last byte, as in 0x4001, is dropped and still gives
    // 8192 frames, but a single byte holds no whole frame and is refused.
    const struct {
        WaveLayout layout;
        float seconds;
    } cases[] = {{{}, 1},
                 {{.channels = 2}, 0.5f},
                 {{.dataBytes = 0x4001}, 1},
                 {{.before = odd, .between = "fact" + Little(4, 4) + "1234"}, 1},
                 {{.channels = 3}, -1},
                 {{.bits = 8}, -1},
                 {{.missing = 2}, -1},
                 {{.dataBytes = 1}, -1}};
    const TempFolder folder;
    for (const auto& [layout, seconds] : cases) {
        const auto path = folder.path / "sound.wav";
        ASSERT_TRUE(WriteFile(path, Wave(layout)));
        std::string problem;
        const std::optional<WaveShape> shape = ReadWaveShape(path, problem);
        const auto samples = LoadWave(path);
        SCOPED_TRACE(seconds);
        if (seconds < 0) {
            EXPECT_FALSE(shape);
            EXPECT_FALSE(problem.empty());
            continue;
        }
        ASSERT_TRUE(shape && samples) << problem;
        EXPECT_EQ(shape->LengthSeconds(), seconds);
        EXPECT_EQ(shape->frames, samples->FrameCount());
        EXPECT_EQ(shape->channels, samples->channels);
        EXPECT_EQ(shape->rate, samples->rate);
    }
    std::string problem;
    EXPECT_FALSE(ReadWaveShape(folder.path / "none.wav", problem));
}

// A sound too long to read within a frame is read meanwhile; playing it is timed from the moment it was asked for.
TEST(AudioSource, ALongSoundPlaysForItsLengthWhileItIsStillBeingRead) {
    const TempFolder folder;
    // 40 seconds of 8192 frames, each of two channels of two bytes.
    ASSERT_TRUE(WriteFile(folder.path / "sounds/march.wav", Wave({.channels = 2, .dataBytes = 40 * 8192 * 2 * 2})));
    const Assets assets(folder.path);
    for (const std::string driver : {"no-such-card", "dummy"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        AudioDevice device(false);
        AudioSource source;
        source.SetClip(device.GetClip("march"));
        ASSERT_TRUE(source.clip());
        EXPECT_EQ(source.clip()->lengthSeconds, 40);
        source.Play();
        device.Update(0.1f);
        // A limit in real time, so that a read that never finishes fails the check below instead
        // of hanging the test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!device.IsSilent() && !source.clip()->samples && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Zero seconds let the device take in what has been read without moving the sound on.
            device.Update(0);
        }
        // A silent device gets by without the samples; the other must have them by now.
        EXPECT_EQ(device.IsSilent(), !source.clip()->samples);
        // 0.1 and 39.8 make 39.9 of the 40 seconds, so the sound still plays; the next 0.2 takes
        // it past its end.
        device.Update(39.8f);
        EXPECT_TRUE(source.isPlaying());
        device.Update(0.2f);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST(AudioDevice, AMissingOrBadClipIsLoggedOnce) {
    const TempFolder folder;
    // Too short for any WAV file, whose RIFF header, format chunk and data header alone take 44
    // bytes.
    ASSERT_TRUE(WriteFile(folder.path / "sounds/bad.wav", WaveFile().substr(0, 30)));
    const Assets assets(folder.path);
    LogStream log(false);
    int entries = 0;
    log.OnEntry.Connect(&log, [&](const LogEntry&) { ++entries; });

    AudioDevice device(true);
    // Five lookups but two entries: an empty name is no mistake and logs nothing, and the repeats
    // stay quiet.
    for (const char* name : {"", "bad", "missing", "bad", "missing"}) EXPECT_EQ(device.GetClip(name), nullptr);
    log.Update();
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace tarnholt
