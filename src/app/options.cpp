/*
 * Reads the options that the programs share, first from argv and then from lines of text that fill
 * in what argv left out. Both routes register their options through AddSharedOptions, so they
 * accept the same names and apply the same checks. ParseOptions writes into the caller's Options
 * and notes in `given` which names it met. AddOptions reads into a scratch Options and copies
 * values over through the SHARED table, passing by the names in `given`, so it has to run after
 * ParseOptions.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/content_error.h"
#include "engine/platform/version.h"

namespace tarnholt {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;
constexpr int USAGE_ERROR = 2;

// The trailing %c catches leftovers: "1280x720" converts two values and passes, "1280x720p"
// converts three and is refused. The width of 5 keeps a long run of digits from overflowing an
// int.
PixelSize ParseSize(const std::string& text) {
    PixelSize size{};
    char rest = 0;
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // Both limits are inclusive: 200x8192 passes, 199x720 does not.
    if (!wellFormed || std::min(size.x, size.y) < SMALLEST_SIDE || std::max(size.x, size.y) > LARGEST_SIDE) {
        throw CLI::ValidationError(
            "--size", fmt::format("{} is not WxH with sides from {} to {}", text, SMALLEST_SIDE, LARGEST_SIDE));
    }
    return size;
}

// The match is exact, so "Production" is refused and does not fall back to the default.
Data::ENVIRONMENT ParseEnvironment(const std::string& text) {
    if (text == "production") return Data::ENVIRONMENT::PRODUCTION;
    if (text == "staging") return Data::ENVIRONMENT::STAGING;
    if (text == "development") return Data::ENVIRONMENT::DEVELOPMENT;
    throw CLI::ValidationError("--env", text + " is not production, staging or development");
}

/// Each shared option by its long name, and how it passes from one set of options to another.
using Take = void (*)(Options& to, const Options& from);
// The names must match those in AddSharedOptions. An option missing here would be read from a line
// and then dropped, and a name that is not registered makes app.count throw.
constexpr std::pair<std::string_view, Take> SHARED[] = {
    {"--data-dir", [](Options& to, const Options& from) { to.dataFolder = from.dataFolder; }},
    {"--assets", [](Options& to, const Options& from) { to.assetsFolder = from.assetsFolder; }},
    {"--settings", [](Options& to, const Options& from) { to.settingsFile = from.settingsFile; }},
    {"--env", [](Options& to, const Options& from) { to.env = from.env; }},
    {"--scene", [](Options& to, const Options& from) { to.scene = from.scene; }},
    {"--size", [](Options& to, const Options& from) { to.size = from.size; }},
    {"--fullscreen", [](Options& to, const Options& from) { to.fullscreen = from.fullscreen; }},
    {"--seed", [](Options& to, const Options& from) { to.seed = from.seed; }},
};

void AddSharedOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataFolder, "Where the save lives")->type_name("DIR");
    app.add_option("--assets", options.assetsFolder,
                   "The game's assets; a folder with no fonts, sheets or sounds takes the build's")
        ->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "In place of the assets' settings.json")->type_name("FILE");
    // The callback runs during the parse, after this function has returned, so the Options must
    // outlive the parse.
    app.add_option_function<std::string>(
           "--env", [&](const std::string& text) { options.env = ParseEnvironment(text); },
           "production (the default), staging or development")
        ->type_name("NAME");
    app.add_option("--scene", options.scene, "Start in this scene; MainScene skips the loading screen")
        ->type_name("NAME");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "Of the window, in pixels (1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.add_option("--seed", options.seed, "Of all random numbers")->type_name("N");
}

}  // namespace

std::optional<int> ParseOptions(CLI::App& app, Options& options, int argc, char** argv) {
    AddSharedOptions(app, options);
    app.set_version_flag("--version", "Tarnholt " + AppVersion());

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws help and version requests as a Success, which is itself a ParseError, so
        // this handler has to come first. exit prints the text and returns the code.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return USAGE_ERROR;
    }
    // What counts is that the option was there, not that it changed anything: "--env production"
    // equals the default but still keeps a later line from choosing staging.
    for (const auto& [name, take] : SHARED) {
        if (app.count(std::string(name))) options.given.emplace(name);
    }
    return std::nullopt;
}

void AddOptions(Options& options, const std::string& line, const std::filesystem::path& folder) {
    // Parsing into a separate object leaves `options` untouched when the line turns out to be
    // wrong.
    Options read;
    CLI::App app;
    // Called with no name, this removes the help flag, so "--help" in a line is an error like any
    // other unknown option.
    app.set_help_flag();
    AddSharedOptions(app, read);
    try {
        // False says that the line does not begin with a program name.
        app.parse(line, false);
    } catch (const CLI::ParseError& error) {
        throw ContentError(fmt::format("the options {}: {}", line, error.what()));
    }
    for (std::filesystem::path* path : {&read.dataFolder, &read.assetsFolder, &read.settingsFile}) {
        // An empty path stays empty and so still means the default. An absolute path replaces
        // `folder`, as the / operator of std::filesystem does.
        if (!path->empty()) *path = folder / *path;
    }
    for (const auto& [name, take] : SHARED) {
        // Names taken here are not added to `given`, so when two lines set the same option, the
        // later call wins.
        if (app.count(std::string(name)) && !options.given.contains(std::string(name))) take(options, read);
    }
}

std::optional<int> ParseOptions(const std::string& description, Options& options, int argc, char** argv) {
    CLI::App app(description);
    return ParseOptions(app, options, argc, argv);
}

}  // namespace tarnholt
