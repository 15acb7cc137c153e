#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/enums.h"
#include "engine/base/geometry.h"

namespace CLI {
class App;
}

namespace tarnholt {

/// What the command line can set, for the game and for the driver alike. An empty path or name means the default.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    std::filesystem::path settingsFile;
    Data::ENVIRONMENT env = Data::ENVIRONMENT::PRODUCTION;
    std::string scene;
    PixelSize size{1280, 720};
    bool fullscreen = false;
    std::optional<uint64_t> seed;
    /// The long names of the options that the command line gave, which others do not change.
    std::set<std::string> given;
};

/// Adds the shared options to a program's own, and reads the command line. Returns an exit code when the program should
/// stop: after the help or the version, or after one line on what is wrong.
std::optional<int> ParseOptions(CLI::App& app, Options& options, int argc, char** argv);
/// The same for a program with no options of its own.
std::optional<int> ParseOptions(const std::string& description, Options& options, int argc, char** argv);

/// Takes from a line such as "--env development --settings mine.json" the options that the command line did not give.
/// Its paths are relative to `folder`. Throws a ContentError on anything that is not one of these options.
void AddOptions(Options& options, const std::string& line, const std::filesystem::path& folder);

}  // namespace tarnholt
