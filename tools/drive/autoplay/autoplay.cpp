/*
 * Lets a test player play the campaign frame by frame and reports how it went. After each frame
 * the record observes the battle, and Play reads that record to see whether the player still gets
 * on. A DriveFailure in Play turns into a message, a screenshot and a false answer, after which
 * the report and the summary still follow.
 */
#include "drive/autoplay/autoplay.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

#include "drive/autoplay/battle_record.h"
#include "drive/autoplay/test_player.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/engine.h"

namespace tarnholt {
namespace {

/// A player who has neither started nor ended a battle for this many minutes of game time is stuck.
constexpr double STUCK_MINUTES = 15;
/// A mission lost this many times stops the run.
constexpr int MOST_ATTEMPTS = 10;

const char* NameOf(PlayStyle style) {
    switch (style) {
        case PlayStyle::GOOD: return "good";
        case PlayStyle::STEADY: return "steady";
        case PlayStyle::LAZY: return "lazy";
        case PlayStyle::IDLE: return "idle";
    }
    return "?";
}

// Style and seed are in the name, so runs that differ in either do not overwrite each other's
// picture; no seed counts as 1.
std::filesystem::path StuckShot(const Autoplay& autoplay) {
    const std::string name =
        fmt::format("tarnholt-autoplay-{}-{}.png", NameOf(autoplay.style), autoplay.options.seed.value_or(1));
    return std::filesystem::temp_directory_path() / name;
}

void WriteReport(const Autoplay& autoplay, const BattleRecord& record) {
    if (autoplay.report.empty()) return;
    std::ofstream out(autoplay.report);
    record.WriteCsv(out);
    // One look at the stream after the writing covers a failed open as well.
    if (!out) throw DriveFailure("cannot write " + autoplay.report.string());
}

void PrintSummary(const Autoplay& autoplay, const BattleRecord& record, double realSeconds) {
    int won = 0;
    double gameSeconds = 0;
    for (const BattleRow& row : record.Rows()) {
        won += row.won;
        gameSeconds += row.seconds;
    }
    fmt::print("autoplay {}: {} battles, {} won, {:.0f} minutes of battle, {:.0f} s of computing; next mission {}\n",
               NameOf(autoplay.style), record.Rows().size(), won, gameSeconds / 60, realSeconds,
               TestPlayer::NextMission());
    for (const std::string& troop : record.IdleTroops()) {
        fmt::print("  {} was deployed but never seen to move and hurt the enemy\n", troop);
    }
}

/// Throws a DriveFailure when the player gets no further.
void Play(const Autoplay& autoplay, Driver& driver, TestPlayer& player, const BattleRecord& record) {
    // 15 minutes are 900 s of game time, turned into frames because the driver counts those.
    const auto stuckFrames = static_cast<int64_t>(STUCK_MINUTES * 60 / Engine::FRAME_TIME);
    size_t battles = 0;
    int64_t lastChange = 0;
    bool fighting = false;
    driver.Game();
    while (TestPlayer::NextMission() <= autoplay.untilMission) {
        driver.Step();
        player.Act();
        const bool nowFighting = record.IsFighting();
        // Only a new row or a change of fighting resets the clock, so a single battle that lasts
        // over 15 minutes counts as stuck too.
        if (record.Rows().size() != battles || nowFighting != fighting) lastChange = driver.Frames();
        battles = record.Rows().size();
        fighting = nowFighting;
        if (driver.Frames() - lastChange > stuckFrames) {
            throw DriveFailure(fmt::format("no battle has started or ended for {} minutes", STUCK_MINUTES));
        }
        const int mission = TestPlayer::NextMission();
        // Checked between battles, so a battle under way is not cut short.
        if (!fighting && record.Attempts(mission) >= MOST_ATTEMPTS) {
            throw DriveFailure(fmt::format("stopped at mission {}, lost {} times", mission, MOST_ATTEMPTS));
        }
    }
}

}  // namespace

bool RunAutoplay(const Autoplay& autoplay) {
    const auto start = std::chrono::steady_clock::now();
    Driver driver(autoplay.options);
    BattleRecord record;
    driver.afterFrame = [&record] { record.Observe(); };
    TestPlayer player(driver, autoplay.style);
    bool isDone = true;
    try {
        // Only a DriveFailure is taken as the player's defeat; other exceptions leave the
        // function.
        Play(autoplay, driver, player, record);
    } catch (const DriveFailure& failure) {
        fmt::print(stderr, "autoplay: {}\n", failure.what());
        ShowScene(driver, StuckShot(autoplay));
        isDone = false;
    }
    WriteReport(autoplay, record);
    // A troop that does nothing is a fault of the game or of its data.
    isDone &= record.IdleTroops().empty();
    PrintSummary(autoplay, record, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The game may no longer be running by now, and then there is nothing to quit.
    if (driver.IsRunning()) driver.Quit();
    return isDone;
}

}  // namespace tarnholt
