/*
 * Renders the entries of the sound catalogue and checks their level, length and ends, and tests
 * the notation that turns text into notes. The catalogue test runs once for each entry; for a loop
 * it calls ExpectSeamless, which uses SharpestBend to compare the join with the sound around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "sounds/catalogue.h"
#include "sounds/music/notation.h"

namespace tarnholt::Synth {
namespace {

/// The sharpest bend of the waveform from `first` to `last`, counted round the end as in a loop. A click is a spike.
double SharpestBend(const Wave& wave, size_t first, size_t last) {
    const auto at = [&wave](size_t i) { return wave.samples[i % wave.samples.size()]; };
    float sharpest = 0;
    // Samples on a straight line, such as 1, 2, 3, give 1 - 4 + 3 = 0, while a jump such as 0, 0,
    // 1 gives 1. The first index must be at least 1, because i - 1 is unsigned.
    for (size_t i = first; i <= last; ++i) sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    return sharpest;
}

void ExpectSeamless(const Wave& wave) {
    const size_t seam = wave.samples.size();
    const size_t nearby = Frames(0.01);
    const double usual =
        std::max(SharpestBend(wave, seam - nearby, seam - 2), SharpestBend(wave, seam + 1, seam + nearby));
    // Only the bends centred on the last and the first sample span the join, so the usual value is
    // taken from the ranges that stop just short of them.
    EXPECT_LE(SharpestBend(wave, seam - 1, seam), usual * 1.5);
}

class EveryClip : public testing::TestWithParam<Entry> {};

TEST_P(EveryClip, IsCleanAndAsLoudAsTheMixAsks) {
    const Entry& entry = GetParam();
    double loudness = 0;
    for (const Wave& channel : Render(entry).channels) {
        ASSERT_FALSE(channel.samples.empty());
        EXPECT_LT(channel.Peak(), 0.9);
        // A mean away from zero is a constant offset, which uses up headroom. Starting from 0.0
        // makes the sum a double.
        EXPECT_NEAR(std::accumulate(channel.samples.begin(), channel.samples.end(), 0.0) / channel.samples.size(), 0,
                    0.002);
        loudness = std::max(loudness, channel.Loudness());
        if (entry.playback == Playback::LOOP) {
            ExpectSeamless(channel);
        } else {
            // A clip that is played once must begin and end at exactly zero, or the step would be
            // heard as a click.
            EXPECT_EQ(channel.samples.front(), 0);
            EXPECT_EQ(channel.samples.back(), 0);
        }
        EXPECT_GE(channel.Seconds(), entry.name.ends_with("bgm") ? 45 : 0.03);
    }
    // Falling far short means that the limiter is crushing the clip.
    EXPECT_NEAR(20 * std::log10(loudness), entry.decibels, 3);
}

// The entry names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sounds, EveryClip, testing::ValuesIn(Catalogue().begin(), Catalogue().end()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Sounds, AClipIsTheSameEveryTime) {
    const Entry& entry = *std::ranges::find(Catalogue(), "shot_rifle", &Entry::name);
    EXPECT_TRUE(EncodeWav(Render(entry)) == EncodeWav(Render(entry)));
}

std::vector<int> Keys(const Line& line) {
    std::vector<int> keys;
    for (const Note& note : line) keys.push_back(note.key);
    return keys;
}

TEST(Notation, ReadsTunesAndChordsAndRefusesMistakes) {
    // Keys count semitones with C4 as 60, so Bb3 is 58. The rest adds no key.
    EXPECT_EQ(Keys(Melody("C4:1 Bb3 r F#4! | B4")), (std::vector{60, 58, 66, 71}));
    // 53, 58 and 62 are the F, Bb and D of the first chord, from F3 upwards; 64 is the E of the
    // second.
    EXPECT_EQ(Keys(Accompany("Bb,Am", "H:2 V", "F3")), (std::vector{53, 58, 62, 64}));
    // The bar line comes after three notes here, where the accepted tune above has four beats.
    EXPECT_THROW(Melody("C4:1 D4 E4 | F4"), std::invalid_argument);
    EXPECT_THROW(Melody("H4"), std::invalid_argument);
}

}  // namespace
}  // namespace tarnholt::Synth
