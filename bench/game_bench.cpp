#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "battle/controller/scene_controller.h"
#include "running_game.h"
#include "ui/framework/ui_controller.h"
#include "ui/framework/window_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double PATIENCE = 30;
constexpr double SETTLING_TIME = 1.5;
constexpr int MEGABYTE = 1 << 20;
/// A mission that the seasoned save has won, away from the lessons of the first few.
constexpr int FIRST_MISSION = 14;
constexpr int MISSIONS_IN_TURN = 12;
constexpr int BATTLES = 200;
constexpr int EARLY_BATTLES = 10;
constexpr double BATTLE_TIME = 3;
constexpr int DRAW_EVERY = 4;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool IsBattleRunning() {
    return SceneController::instance->IsWarRunning() &&
           !WindowController::instance->FindOpenWindow("MissionLoadingWindow");
}

/// Leaves the menu for that mission, and returns the slowest frame until its battle has begun.
double EnterBattle(RunningGame& game, int mission) {
    if (MainMenuWindowCtrl::instance) MainMenuWindowCtrl::instance->Close();
    SceneController::instance->LoadCampaign(mission);
    return game.FramesUntil(IsBattleRunning, PATIENCE);
}

void BackToMenu(RunningGame& game) {
    WindowController::instance->CloseAllWindows();
    UIController::instance->ShowMainMenuWindow();
    if (SceneController::instance->warStarted) SceneController::instance->UnloadMission();
    game.FramesUntil(RunningGame::IsMenuOpen, PATIENCE);
}

/// From nothing to the first frame shown, by the loading scene of a plain launch.
void LaunchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) {
        const Clock::time_point start = Clock::now();
        RunningGame game("", false);
        game.Frame();
        state.SetIterationTime(SecondsSince(start));
    }
}

/// From nothing to the main menu on screen, for a player who has played before: a new one goes straight into the first
/// lesson's battle.
void LaunchToMainMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) {
        const Clock::time_point start = Clock::now();
        RunningGame game("MainScene", true);
        state.counters["slowest_frame_ms"] = 1000 * game.FramesUntil(RunningGame::IsMenuOpen, PATIENCE);
        state.SetIterationTime(SecondsSince(start));
    }
}

/// The slowest frame while a battle, and then each window, is shown for the first time since the launch: art is
/// rasterised when it is first drawn.
void SlowestFirstOpen(benchmark::State& state) {
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"missions", [] { UIController::instance->ShowMissionsWindow(); }},
        {"troops", [] { UIController::instance->ShowTroopsWindow("main_menu_window"); }},
        {"shop", [] { UIController::instance->ShowShopWindow(0, "main_menu_window"); }},
        {"daily_rewards", [] { UIController::instance->ShowDailyRewardsWindow(); }},
        {"profile", [] { UIController::instance->ShowProfileWindow(); }},
        {"settings", [] { UIController::instance->ShowSettingsWindow(); }},
    };
    for ([[maybe_unused]] auto launch : state) {
        RunningGame game("MainScene", true);
        game.FramesUntil(RunningGame::IsMenuOpen, PATIENCE);
        game.FramesFor(SETTLING_TIME);
        const double battle = std::max(EnterBattle(game, FIRST_MISSION), game.FramesFor(SETTLING_TIME));
        state.counters["mission_ms"] = 1000 * battle;
        BackToMenu(game);
        double slowest = 0;
        for (const auto& [name, open] : windows) {
            open();
            const double frame = game.FramesFor(SETTLING_TIME);
            state.counters[std::string(name) + "_ms"] = 1000 * frame;
            slowest = std::max(slowest, frame);
            BackToMenu(game);
        }
        state.counters["slowest_ms"] = 1000 * std::max(slowest, battle);
    }
}

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / MEGABYTE; }

/// Heap and textures in a battle at 1280x720, and how they have grown after many battles, each left for the menu.
void BattleMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        RunningGame game("MainScene", true);
        game.virtualClock = true;
        game.drawEvery = DRAW_EVERY;
        game.FramesUntil(RunningGame::IsMenuOpen, PATIENCE);
        double early = 0;
        for (int battle = 1; battle <= BATTLES; ++battle) {
            EnterBattle(game, FIRST_MISSION + battle % MISSIONS_IN_TURN);
            game.FramesFor(BATTLE_TIME);
            const size_t heap = RunningGame::HeapInUse();
            if (battle == EARLY_BATTLES) {
                early = Megabytes(heap);
                state.counters["heap_after_10_MB"] = early;
                state.counters["textures_after_10_MB"] = Megabytes(RunningGame::TextureMemory());
            }
            if (battle == BATTLES) {
                state.counters["heap_after_200_MB"] = Megabytes(heap);
                state.counters["textures_after_200_MB"] = Megabytes(RunningGame::TextureMemory());
                state.counters["heap_growth_percent"] = 100 * (Megabytes(heap) - early) / early;
            }
            BackToMenu(game);
        }
    }
}

BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchToMainMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SlowestFirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnholt
