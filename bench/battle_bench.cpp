#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "endless_battle.h"
#include "engine/render/painter.h"
#include "running_game.h"

namespace tarnholt {
namespace {

/// Runs `frame` once to an iteration, and reports what the field looked like at the end.
template <typename Frame>
void Measure(benchmark::State& state, const EndlessBattle& battle, Frame frame) {
    for ([[maybe_unused]] auto iteration : state) frame();

    if (!battle.IsRunning()) state.SkipWithError("the battle has ended");
    state.counters["live"] = battle.CountLive();
    state.counters["walking"] = battle.CountWalking();
    state.counters["firing"] = battle.CountFiring();
}

int UnitsOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

/// Art is rasterised when it is first drawn, which is not what is measured here.
void LoadArt(EndlessBattle& battle) {
    for (int frame = 0; frame < 300; ++frame) {
        battle.Step();
        battle.GetEngine().BuildDrawList();
    }
}

/// A batch whose clip is empty is never handed to the device.
int CountDrawCalls(const DrawList& list) {
    return static_cast<int>(std::ranges::count_if(list.batches, [](const DrawList::Batch& batch) {
        return batch.clip.Size().x >= 1 && batch.clip.Size().y >= 1;
    }));
}

void BattleStep(benchmark::State& state) {
    EndlessBattle battle(UnitsOf(state));
    Measure(state, battle, [&] { battle.Step(); });
    state.counters["x_real_time"] = {Engine::FRAME_TIME, benchmark::Counter::kIsIterationInvariantRate};
}

/// With the shares of the step and of the draw list, in microseconds a frame.
void BattleFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    EndlessBattle battle(UnitsOf(state));
    LoadArt(battle);
    Clock::duration stepping{}, listing{};
    Measure(state, battle, [&] {
        const auto start = Clock::now();
        battle.Step();
        const auto stepped = Clock::now();
        benchmark::DoNotOptimize(battle.GetEngine().BuildDrawList().vertices.data());
        stepping += stepped - start;
        listing += Clock::now() - stepped;
    });
    const auto perFrame = [&](Clock::duration total) {
        return benchmark::Counter(std::chrono::duration<double, std::micro>(total).count(),
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["step_us"] = perFrame(stepping);
    state.counters["list_us"] = perFrame(listing);
}

void DrawnFrame(benchmark::State& state) {
    EndlessBattle battle(UnitsOf(state));
    LoadArt(battle);
    Measure(state, battle, [&] {
        battle.Step();
        battle.GetEngine().Draw();
        WaitForDevice();
    });
    state.counters["draw_calls"] = CountDrawCalls(battle.GetEngine().BuildDrawList());
}

/// The triangles of one such frame, handed to SDL and nothing else.
void DrawnFrameBareSdl(benchmark::State& state) {
    EndlessBattle battle(UnitsOf(state));
    LoadArt(battle);
    const DrawList& list = battle.GetEngine().BuildDrawList();
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices.data());
    SDL_Renderer* renderer = Screen::instance->NativeRenderer();

    Measure(state, battle, [&] {
        SDL_RenderClear(renderer);
        for (const DrawList::Batch& batch : list.batches) {
            SDL_RenderGeometry(renderer, batch.texture, vertices + batch.firstVertex, batch.vertexCount,
                               list.indices.data() + batch.firstIndex, batch.indexCount);
        }
        SDL_RenderPresent(renderer);
        WaitForDevice();
    });
}

BENCHMARK(BattleStep)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrame)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrame)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrameBareSdl)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnholt
