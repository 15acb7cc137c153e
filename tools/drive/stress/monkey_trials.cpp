/*
 * Splits the requested frames into trials and plays each in a child process, so that a crash ends
 * one trial and not the run. The seed alone decides a trial's environment, save and random
 * actions, and consecutive trials take consecutive seeds. Within a trial, stretches of random play
 * alternate with a search for the way home, which proves that the player is not stranded. The
 * script of a failed trial is kept and that of a sound one is removed.
 */
#include <fstream>

#include "app/game.h"
#include "drive/saves.h"
#include "drive/script.h"
#include "drive/stress/child_process.h"
#include "drive/stress/monkey.h"
#include "drive/stress/soundness.h"
#include "drive/stress/stress.h"
#include "engine/platform/temp_folder.h"

namespace tarnholt {
namespace {

constexpr int64_t FRAMES_PER_TRIAL = 10000;
constexpr int64_t FRAMES_BETWEEN_WAYS_HOME = 2500;

// The two lengths have no common factor, so consecutive seeds go through every combination.
constexpr const char* SAVES[] = {"new", "mid-game", "finished", "garbled", "mid-game"};
constexpr std::pair<const char*, Data::ENVIRONMENT> ENVIRONMENTS[] = {{"production", Data::ENVIRONMENT::PRODUCTION},
                                                                      {"staging", Data::ENVIRONMENT::STAGING},
                                                                      {"development", Data::ENVIRONMENT::DEVELOPMENT}};

// Seed 7 gives 7 % 5 = 2, the finished save, and 7 % 3 = 1, staging. Any 15 seeds in a row cover
// all the pairs.
const char* SaveOf(uint64_t seed) { return SAVES[seed % std::size(SAVES)]; }
const auto& EnvironmentOf(uint64_t seed) { return ENVIRONMENTS[seed % std::size(ENVIRONMENTS)]; }

PreferenceMap MakeSave(const Options& options) {
    const std::filesystem::path assets = MakeEngineOptions(options).assetsFolder;
    const std::string_view kind = SaveOf(*options.seed);
    // The complement keeps these draws apart from the monkey's, which start from the seed itself.
    // The seed must be set by now.
    Random random(~*options.seed);
    if (kind == "mid-game") return MidGameSave(random);
    if (kind == "finished") return FinishedSave(assets);
    return kind == "garbled" ? GarbledSave(assets, random) : PreferenceMap();
}

void RunTrial(const Options& options, int64_t frames, const std::filesystem::path& scriptFile) {
    std::ofstream script(scriptFile);
    script << fmt::format("# options: --scene MainScene --env {} --seed {}\n", EnvironmentOf(*options.seed).first,
                          *options.seed);
    Driver driver(options);
    // Runs after every frame, and so also during the search for the way home.
    driver.afterFrame = CheckBalances;
    Monkey monkey(driver, *options.seed, script);
    try {
        monkey.UseSave(MakeSave(options));
        while (driver.Frames() < frames) {
            // The way home uses up frames of the trial too, so the last stretch is cut to what is
            // left. The search itself may overrun the total.
            monkey.Play(std::min(FRAMES_BETWEEN_WAYS_HOME, frames - driver.Frames()));
            monkey.FindWayHome();
        }
        driver.Quit();
    } catch (const DriveFailure&) {
        // The picture has to be taken here, while the driver still exists. Throwing again lets the
        // failure reach the verdict.
        ShowScene(driver, std::filesystem::path(scriptFile).replace_extension(".png"));
        throw;
    }
}

}  // namespace

bool RunMonkey(const Stress& stress) {
    int64_t played = 0;
    int failures = 0;
    uint64_t seed = stress.FirstSeed();
    // 25,000 frames make trials of 10,000, 10,000 and 5,000 with three seeds in a row.
    for (int64_t left = stress.frames; left > 0; left -= FRAMES_PER_TRIAL, ++seed) {
        const TempFolder data;
        Options options = stress.options;
        options.dataFolder = data.path;
        options.scene = "MainScene";
        options.env = EnvironmentOf(seed).second;
        options.seed = seed;

        const int64_t frames = std::min(left, FRAMES_PER_TRIAL);
        const std::filesystem::path script = stress.findsFolder / fmt::format("tarnholt-monkey-{}.drive", seed);
        const std::string verdict = RunInChild([&] { RunTrial(options, frames, script); });
        fmt::print("monkey {}, {}, {} save: {}\n", seed, EnvironmentOf(seed).first, SaveOf(seed),
                   verdict.empty() ? "sound" : verdict);
        if (verdict.empty()) {
            // Only sound trials count, by the frames asked for and not those the search added.
            played += frames;
            std::filesystem::remove(script);
        } else {
            ++failures;
            fmt::print("  To repeat it: tarnholt-drive --scene MainScene --env {} --seed {} script {}\n",
                       EnvironmentOf(seed).first, seed, script.string());
        }
    }
    fmt::print("monkey: {} sound frames, {} failed trials\n", played, failures);
    return failures == 0;
}

}  // namespace tarnholt
