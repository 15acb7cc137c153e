/*
 * Checks how options from the command line combine with those from a line of text. ParseOptions
 * records in `given` what the player typed, and AddOptions then leaves those options as they are.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "support/content_errors.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Options Parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "tarnholt");
    std::vector<char*> argv;
    // argv points into the strings, so `words` must not change after this.
    for (std::string& word : words) argv.push_back(word.data());
    Options options;
    EXPECT_EQ(ParseOptions("", options, static_cast<int>(argv.size()), argv.data()), std::nullopt);
    return options;
}

TEST(Options, ALineFillsInWhatTheCommandLineLeftOut) {
    Options options = Parsed({"--env", "staging", "--data-dir", "here"});
    EXPECT_THAT(options.given, ElementsAre("--data-dir", "--env"));

    // The folder "journeys" is put before the relative settings path but not before the absolute
    // assets path. --env is already given, so STAGING stays.
    AddOptions(options, " --env development --settings mine.json --seed 4 --assets /abs --fullscreen", "journeys");
    EXPECT_EQ(options.env, Data::ENVIRONMENT::STAGING);
    EXPECT_EQ(options.dataFolder, "here");
    EXPECT_EQ(options.settingsFile, "journeys/mine.json");
    EXPECT_EQ(options.assetsFolder, "/abs");
    EXPECT_EQ(options.seed, 4u);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.size, (PixelSize{1280, 720}));
}

TEST(Options, AWrongLineIsNamed) {
    // Even --help, --version and a scene name are errors in such a line.
    for (const char* line : {"--frobnicate", "--env testing", "--help", "--version", "MainScene"}) {
        Options options;
        EXPECT_THAT(ContentErrorOf([&] { AddOptions(options, line, ""); }), HasSubstr(line));
    }
}

}  // namespace
}  // namespace tarnholt
