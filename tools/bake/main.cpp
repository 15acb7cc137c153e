/*
 * Reads the command line, starts a headless engine and bakes each named figure twice, once for
 * each army; exceptions thrown on the way end in exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/sprite_sheet_composer.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"

int main(int argc, char** argv) try {
    using namespace tarnholt;
    EngineOptions engineOptions;
    // A default that stands unless --assets replaces it during parsing.
    engineOptions.assetsFolder = Assets::DefaultFolder();
    engineOptions.screen.headless = true;
    engineOptions.keepsSave = false;
    BakeOptions options;
    std::vector<std::string> figures;

    CLI::App app("Bakes skeletal figures into sprite sheets, one for each army.", "tarnholt-bake");
    app.add_option("figures", figures, "Names of figures")->required();
    app.add_option("--out", options.outputFolder, "The folder that takes the atlases")->required();
    app.add_option("--assets", engineOptions.assetsFolder, "The assets folder");
    // One argument holds the whole list, so in `--animations Idle,Run Name` the last word is still
    // read as a figure.
    app.add_option("--animations", options.animations, "The clips to bake, with commas between them")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--frames", options.framesCount, "Frames for each clip")->check(CLI::Range(1, 120));
    CLI11_PARSE(app, argc, argv);

    // BakeFigure reaches the engine through Engine::instance, so it has to exist before the loop.
    const Engine engine(engineOptions);
    for (const std::string& figure : figures) {
        for (const bool enemy : {false, true}) BakeFigure(figure, enemy, options);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarnholt-bake: {}\n", error.what());
    return 1;
}
