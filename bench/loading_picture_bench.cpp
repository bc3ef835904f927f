// The loading picture: plotting its table into sprite 900 at every title
// entry, and turning the embedded painting into the table once at start-up.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/builders.h"
#include "art/pictures/loading_picture.h"

extern "C" {
extern const unsigned char wimbolt_loading_picture_png[], wimbolt_loading_picture_end[];
}

namespace wimbolt {
namespace {

void BM_BuildLoadingPicture(benchmark::State& state) {
  LoadingPicturePixels();  // the start-up work, done once
  for (auto _ : state) BuildLoadingPictureSprite();
}
BENCHMARK(BM_BuildLoadingPicture)->Unit(benchmark::kMicrosecond);

void BM_DecodeLoadingPicture(benchmark::State& state) {
  std::vector<PicturePixel> table;
  for (auto _ : state)
    DecodeLoadingPicture(wimbolt_loading_picture_png,
                         size_t(wimbolt_loading_picture_end - wimbolt_loading_picture_png), table);
}
BENCHMARK(BM_DecodeLoadingPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wimbolt
