// The loading picture: plotting its embedded table into sprite 900, as every
// title entry does.
#include <benchmark/benchmark.h>

#include "art/builders.h"

namespace wimbolt {
namespace {

void BM_BuildLoadingPicture(benchmark::State& state) {
  for (auto _ : state) BuildLoadingPictureSprite();
}
BENCHMARK(BM_BuildLoadingPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wimbolt
