// Start-up costs of the title screen: the sprite rebuild (the first of a
// process and a later one), the sound load and one title-menu frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/platform.h"
#include "media/media.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/title.h"

namespace wimbolt {
namespace {

void BM_BuildAllSprites(benchmark::State& state) {
  for (auto _ : state) {
    OpenScreenInWindow(800, 551);
    BuildAllSprites();
  }
}
BENCHMARK(BM_BuildAllSprites)->Unit(benchmark::kMillisecond);

// The first build of a process (target: at most twice BM_BuildAllSprites),
// timed inside a fresh process that has built nothing before.
void BM_FirstBuildAllSprites(benchmark::State& state) {
  double reserved = 0;
  for (auto _ : state) {
    FILE* run = popen(WIMBOLT_FIRST_BUILD_BINARY, "r");
    long long ns = -1, reserveNs = -1;
    if (run == nullptr || std::fscanf(run, "%lld %lld", &ns, &reserveNs) != 2 ||
        pclose(run) != 0 || ns < 0 || reserveNs < 0) {
      state.SkipWithError("cannot run " WIMBOLT_FIRST_BUILD_BINARY);
      return;
    }
    state.SetIterationTime(double(ns) * 1e-9);
    reserved += double(reserveNs) * 1e-6;
  }
  // What start-up spent setting the sprites' memory aside, in ms a run.
  state.counters["reserve_ms"] = benchmark::Counter(reserved / double(state.iterations()));
}
BENCHMARK(BM_FirstBuildAllSprites)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_LoadSounds(benchmark::State& state) {
  for (auto _ : state) LoadSounds();
}
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_TitleFrame(benchmark::State& state) {
  ClearStateBlock();
  introShown = 1;
  gameStarted = 1;
  Starfield stars;
  TitleEntry(stars);
  for (auto _ : state) RunTitleMenuFrameForBenchmark(stars);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wimbolt

namespace wimbolt {
namespace {

// The longest track decoded alone, the yardstick for BM_LoadSounds.
void BM_DecodeLongestTrack(benchmark::State& state) {
  for (auto _ : state) {
    const int n = int(state.range(0));
    const MediaBlock block = MediaSound(n);
    LoadSoundFromMemory(n, block.data, block.size);
  }
}
BENCHMARK(BM_DecodeLongestTrack)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace wimbolt
