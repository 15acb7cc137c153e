/*
 * Runs trials of the chosen formats, each in a child process with a seed of its own. A trial
 * mutates a sound document, puts it before the game and plays on. The document is written to a
 * record file before it is read, so a child that dies leaves behind what it died of. The parent
 * removes the record when the verdict is empty, and otherwise prints the seed and the command that
 * repeats the trial.
 */
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "drive/saves.h"
#include "drive/stress/asset_overlay.h"
#include "drive/stress/child_process.h"
#include "drive/stress/fuzz_formats.h"
#include "drive/stress/monkey.h"
#include "drive/stress/stress.h"
#include "engine/base/content_error.h"
#include "engine/platform/files.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

constexpr int MOST_MUTATIONS = 24;

// The temporary stream is closed by the end of the statement, so the text has left the process's
// buffers even if the next step crashes.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

/// Piles up the mutations that the reader takes. Each is written down before it is read, in case that is the last of
/// it.
std::string Damage(const FuzzFormat& format, std::string document, Random& random, const fs::path& record) {
    // Counts down to 0 inclusive, so a draw of 3 makes 4 attempts and a draw of 0 still makes one.
    for (int left = random.Int(0, MOST_MUTATIONS); left >= 0; --left) {
        std::string damaged = format.mutate(document, random);
        Write(record, damaged);
        ReportProgress();
        try {
            // A ContentError is a proper refusal: the mutation is dropped and the next one starts
            // from the last document accepted. Any other exception fails the trial.
            format.read(damaged);
            document = std::move(damaged);
        } catch (const ContentError&) {
        }
    }
    // The last attempt may have been refused, so the record is brought back to the document that
    // is returned.
    Write(record, document);
    return document;
}

void RunTrial(const FuzzFormat& format, Options options, const fs::path& scratch, const fs::path& record) {
    // Must be read before assetsFolder is pointed at the scratch folder below.
    const fs::path assets = MakeEngineOptions(options).assetsFolder;
    options.scene = "MainScene";
    options.dataFolder = scratch / "data";
    options.assetsFolder = scratch / "assets";
    LinkAssetsExcept(assets, options.assetsFolder, format.asset);

    Random random(*options.seed);
    std::ostringstream unwanted;
    Driver driver(options);
    Monkey monkey(driver, *options.seed, unwanted);
    monkey.UseSave(random.Int(0, 3) ? SeasonedSave() : FinishedSave(assets));

    const std::string sound = format.sample ? format.sample(driver) : ReadFile(assets / format.asset).value();
    const std::string document = Damage(format, sound, random, record);
    // The links leave this file out, so it has to be written before play needs it.
    if (!format.asset.empty()) Write(options.assetsFolder / format.asset, document);
    try {
        format.play({driver, monkey, random, document});
    } catch (const ContentError& error) {
        // Only a fault in the game's own files may stop it.
        if (format.asset.empty()) throw;
        fmt::print("  {}\n", error.what());
    }
}

bool Fuzz(const FuzzFormat& format, const Stress& stress) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(60 * stress.minutes);
    int trials = 0;
    int failures = 0;
    // Goes on until both limits are met. With 10 trials and no minutes the end time has already
    // passed, and the count alone decides.
    for (; trials < stress.trials || std::chrono::steady_clock::now() < end; ++trials) {
        const TempFolder scratch;
        Options options = stress.options;
        // A first seed of 7 gives the third trial seed 9, which can then be run by itself as a
        // first seed.
        options.seed = stress.FirstSeed() + trials;
        const fs::path record = stress.findsFolder / fmt::format("tarnholt-{}-{}.txt", format.name, *options.seed);
        const std::string verdict = RunInChild([&] { RunTrial(format, options, scratch.path, record); });
        if (verdict.empty()) {
            fs::remove(record);
            continue;
        }
        ++failures;
        fmt::print("fuzz {0} {1}: {2}, on {3}\n  To repeat it: tarnholt-drive --seed {1} fuzz {0} --trials 1\n",
                   format.name, *options.seed, verdict, record.string());
    }
    fmt::print("fuzz {}: {} trials, {} failed\n", format.name, trials, failures);
    return failures == 0;
}

}  // namespace

bool RunFuzz(const Stress& stress) {
    // With neither, no trial would run and the result would still be a success.
    if (stress.trials <= 0 && stress.minutes <= 0) throw DriveFailure("give --trials or --minutes");
    if (!stress.format.empty() && !std::ranges::count(FuzzFormats(), stress.format, &FuzzFormat::name)) {
        throw DriveFailure("there is no format named " + stress.format);
    }
    bool sound = true;
    for (const FuzzFormat& format : FuzzFormats()) {
        // The &= does not short-circuit, so the remaining formats are still run after one has
        // failed.
        if (stress.format.empty() || stress.format == format.name) sound &= Fuzz(format, stress);
    }
    return sound;
}

}  // namespace tarnholt
