// One level frame: composing the fourteen layers and running the updates,
// the hero, the collision tests and the counters (target: under 0.5 ms).
#include <benchmark/benchmark.h>

#include "levels/engine.h"
#include "platform/platform.h"
#include "shell/registry.h"
#include "shell/state.h"

namespace wimbolt {
namespace {

void BM_LevelFrame(benchmark::State& state) {
  ClearStateBlock();
  OpenScreenInWindow(800, 551);
  BuildAllSprites();
  for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i;
  const LevelLayout& row = *FindLevelLayout(int(state.range(0)));
  SeedRandom(1);
  livesLeft = 4;
  extraLifeDivisor = 1;
  SetUpLevelForBenchmark(row);
  for (auto _ : state) {
    if (RunLevelFrameForBenchmark() >= 0) {
      livesLeft = 4;
      SetUpLevelForBenchmark(row);
    }
  }
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wimbolt
