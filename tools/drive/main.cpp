#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "drive/autoplay/autoplay.h"
#include "drive/check/check.h"
#include "drive/gallery/gallery.h"
#include "drive/script.h"
#include "drive/stress/stress.h"

namespace tarnholt {
namespace {

int Main(int argc, char** argv) {
    CLI::App app("Runs Tarnholt with no display, on a virtual clock. Set TARNHOLT_LOG to see the game's log.");
    app.require_subcommand(1)->fallthrough();
    Options options;
    std::function<bool()> run;
    const auto addCommand = [&](const char* name, const char* description, std::function<bool()> command) {
        return app.add_subcommand(name, description)->callback([&run, command] { run = command; });
    };

    std::string scriptFile;
    addCommand("script", "Run a script; a first line '# options: ...' adds what the command line leaves out",
               [&] { return RunScript(options, scriptFile); })
        ->add_option("FILE", scriptFile, "The script, or - for standard input")
        ->required();

    addCommand("check", "Validate all content", [&] { return RunCheck(options); });

    Gallery gallery;
    CLI::App* galleryCommand = addCommand("gallery", "Take a picture of every figure, background and window", [&] {
        gallery.options = options;
        return RunGallery(gallery);
    });
    galleryCommand->add_option("DIR", gallery.folder, "Where the pictures go")->required();
    galleryCommand->add_option("--only", gallery.only, "Only the pictures whose names contain this");
    galleryCommand->add_option("--language", gallery.language, "The windows' language: en, de, fr, es or ru");

    CLI::App* auditCommand = addCommand("audit", "Check the layout of every window, without pictures", [&] {
        gallery.options = options;
        return ShootWindows(gallery);
    });
    auditCommand->add_option("--only", gallery.only, "Only the windows whose names contain this");
    auditCommand->add_option("--language", gallery.language, "The windows' language: en, de, fr, es or ru");

    Autoplay autoplay;
    CLI::App* autoplayCommand = addCommand("autoplay", "Play the campaign from an empty save, as a test player", [&] {
        autoplay.options = options;
        return RunAutoplay(autoplay);
    });
    autoplayCommand->add_option("--until-mission", autoplay.untilMission, "Stop once this mission is won");
    autoplayCommand
        ->add_option(
            "--style", autoplay.style,
            "good, steady (as good, at a person's pace), lazy (riflemen only, no upgrades) or idle (deploys nothing)")
        ->transform(CLI::CheckedTransformer(std::map<std::string, PlayStyle>{{"good", PlayStyle::GOOD},
                                                                             {"steady", PlayStyle::STEADY},
                                                                             {"lazy", PlayStyle::LAZY},
                                                                             {"idle", PlayStyle::IDLE}},
                                            CLI::ignore_case));
    autoplayCommand->add_option("--report", autoplay.report, "A CSV file with a row for each battle");

    Stress stress;
    const auto addStress = [&](const char* name, const char* description, bool (*attempt)(const Stress&)) {
        CLI::App* command = addCommand(name, description, [&, attempt] {
            stress.options = options;
            return attempt(stress);
        });
        command->add_option("--finds", stress.findsFolder, "Where failed trials leave their files")
            ->check(CLI::ExistingDirectory);
        return command;
    };
    addStress("monkey", "Play at random, looking for crashes and dead ends", RunMonkey)
        ->add_option("--frames", stress.frames, "How long")
        ->required();
    addStress("kills", "Kill the game while it spends and earns, and examine the save", RunKills)
        ->add_option("--count", stress.kills, "How often")
        ->required();
    CLI::App* fuzzCommand = addStress("fuzz", "Feed the game damaged documents", RunFuzz);
    fuzzCommand->add_option("FORMAT", stress.format,
                            "definitions, snapshot, atlas, localization or envelope; else all");
    fuzzCommand->add_option("--trials", stress.trials, "How many for each format");
    fuzzCommand->add_option("--minutes", stress.minutes, "How long for each format");

    if (const auto exitCode = ParseOptions(app, options, argc, argv)) return *exitCode;
    return run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tarnholt

int main(int argc, char** argv) {
    try {
        return tarnholt::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnholt-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
