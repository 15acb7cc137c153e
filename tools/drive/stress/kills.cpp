/*
 * Checks that a process killed at an arbitrary moment leaves a save that is whole and pays its
 * rewards once. An undisturbed rehearsal first records the frames on which preferences and
 * holdings change. Each trial then repeats the errands in a child with the same seed and scene,
 * kills it by timer, and compares the save with the rehearsal's deals. A second child starts from
 * that save and collects what is owed. The comparison by frame number needs the errands to run
 * alike both times.
 */
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <ctime>

#include "core/store/preference_keys.h"
#include "drive/driver.h"
#include "drive/stress/child_process.h"
#include "drive/stress/errands.h"
#include "drive/stress/holdings.h"
#include "drive/stress/stress.h"
#include "engine/base/random.h"

namespace tarnholt {
namespace {

/// About as long as a frame that commits.
constexpr int LONGEST_FUSE_NANOSECONDS = 1500000;

/// What the errands do when nothing interrupts them.
struct Rehearsal {
    struct Deal {
        int64_t frame;
        Holdings holdings;
    };

    // In order of frame. The first entry is the state before any errand, at frame 0.
    std::vector<Deal> deals;
    // Frames after which the preferences differed from those seen before, whether or not the
    // holdings did.
    std::vector<int64_t> writingFrames;
    int64_t frames = 0;
};

Holdings CurrentHoldings() { return HoldingsOf(Preferences::instance->All()); }

/// Fails unless each errand changes the holdings in one single frame.
Rehearsal Rehearse(const Options& options) {
    Rehearsal rehearsal;
    Driver driver(options);
    PreferenceMap written;
    driver.afterFrame = [&] {
        if (written == Preferences::instance->All()) return;
        written = Preferences::instance->All();
        rehearsal.writingFrames.push_back(driver.Frames());
        const Holdings holdings = CurrentHoldings();
        // Reads the last deal, so the errand callback has to record the starting state before a
        // frame changes the preferences.
        if (holdings != rehearsal.deals.back().holdings) rehearsal.deals.push_back({driver.Frames(), holdings});
    };
    size_t errands = 0;
    RunErrands(driver, [&](std::string_view errand) {
        // The first call comes before any errand is done and only records the starting holdings.
        if (++errands == 1) return rehearsal.deals.push_back({0, CurrentHoldings()});
        // After the first errand `errands` is 2, and one change has made two deals: 2 + 1 - 2 = 1.
        // No change gives 0, and a deal split over two frames gives 2.
        const size_t changes = rehearsal.deals.size() + 1 - errands;
        fmt::print("{}: {}\n", errand, DescribeChange(rehearsal.deals[errands - 2].holdings, CurrentHoldings()));
        if (changes != 1) throw DriveFailure(fmt::format("{} changed the holdings {} times", errand, changes));
    });
    rehearsal.frames = driver.Frames();
    return rehearsal;
}

// SIGKILL cannot be caught, so no destructor or handler gets to finish a write. The timer fires
// once, and a time of 0 would disarm it, which is why callers draw from 1.
void LightFuse(int nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec fuse{{}, {0, nanoseconds}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0) {
        throw DriveFailure("cannot set a timer");
    }
}

void PlayUntilKilled(const Options& options, int64_t lastSafeFrame, int fuse) {
    Driver driver(options);
    driver.afterFrame = [&] {
        if (driver.Frames() == lastSafeFrame) LightFuse(fuse);
    };
    RunErrands(driver, [](std::string_view) { ReportProgress(); });
    // Keeps the process going for the timer in case the errands are finished first.
    driver.Wait(3600);
}

/// The save must hold one of the rehearsal's deals whole, and none earlier than the last that had been shown.
Holdings ExamineSave(const Options& options, const Rehearsal& rehearsal, int64_t lastSafeFrame) {
    const Preferences save(options.dataFolder / "preferences.db");
    if (!save.Notice().empty()) throw DriveFailure(save.Notice());
    Holdings holdings = HoldingsOf(save.All());
    // Finds the last deal at or before the safe frame. With deals at frames 0, 40 and 90 and a
    // safe frame of 60 it is the one at 40, so the save may match 40 or 90 but not 0. The deal at
    // frame 0 guarantees that there is one.
    const auto shown = std::ranges::upper_bound(rehearsal.deals, lastSafeFrame, {}, &Rehearsal::Deal::frame) - 1;
    if (!std::ranges::count(shown, rehearsal.deals.end(), holdings, &Rehearsal::Deal::holdings)) {
        throw DriveFailure("a deal is lost or torn: " + DescribeChange(shown->holdings, holdings));
    }
    return holdings;
}

/// The next start must credit what is owed, and only once.
void ExamineNextStarts(const Options& options, const Holdings& saved) {
    Driver driver(options);
    CollectWhatIsOwed(driver);
    const Holdings credited = CurrentHoldings();
    const std::string change = DescribeChange(saved, credited);
    // Equal holdings alone would not show this, as they count a reward the same whether it is
    // queued or credited.
    if (!Preferences::instance->GetString(Keys::PENDING_REWARDS).empty()) throw DriveFailure("a reward is never paid");
    // A crate is rolled anew, so all that is known is that it goes and that something comes.
    const bool isFair = HasCrates(saved) ? std::ranges::count(change, '-') == 1 && std::ranges::count(change, '+') > 0
                                         : credited == saved;
    if (!isFair) throw DriveFailure("the next start changed the holdings: " + change);

    driver.Quit();
    CollectWhatIsOwed(driver);
    if (CurrentHoldings() != credited) throw DriveFailure("paid twice: " + DescribeChange(credited, CurrentHoldings()));
}

/// Three kills in four come while the save is being written, which is otherwise a rare moment.
std::string RunTrial(Options options, const Rehearsal& rehearsal, Random random) {
    const TempFolder data;
    options.dataFolder = data.path;
    const int64_t frame =
        random.Int(0, 4) ? random.Pick(rehearsal.writingFrames) : random.Int(0, static_cast<int>(rehearsal.frames));
    // The fuse is lit at the end of the frame before the chosen one, so it burns into that one:
    // 120 gives 119. A draw of 0 gives 1, not -1, which the frame count would never equal.
    const int64_t lastSafeFrame = std::max<int64_t>(1, frame - 1);
    const int fuse = random.Int(1, LONGEST_FUSE_NANOSECONDS);

    const std::string end = RunInChild([&] { PlayUntilKilled(options, lastSafeFrame, fuse); });
    if (end != KilledVerdict()) return "it ended before the kill";
    // The save is examined before the body of ExamineNextStarts creates a Driver, which could
    // change it.
    return RunInChild([&] { ExamineNextStarts(options, ExamineSave(options, rehearsal, lastSafeFrame)); });
}

}  // namespace

bool RunKills(const Stress& stress) {
    Options options = stress.options;
    options.dataFolder.clear();
    options.scene = "MainScene";
    options.seed = stress.FirstSeed();
    // A failed rehearsal throws out of here, since the trials would have nothing to be measured
    // against.
    const Rehearsal rehearsal = Rehearse(options);

    int failures = 0;
    // Each trial gets a seed of its own from this one, so the same first seed draws the same
    // frames and fuses.
    Random seeds(stress.FirstSeed());
    for (int kill = 1; kill <= stress.kills; ++kill) {
        const std::string verdict = RunTrial(options, rehearsal, Random(seeds.Next()));
        if (!verdict.empty()) fmt::print("kill {}: {}\n", kill, verdict);
        failures += !verdict.empty();
    }
    fmt::print("kills: {}, {} failed\n", stress.kills, failures);
    return failures == 0;
}

}  // namespace tarnholt
