// The first BuildAllSprites of a fresh process, on a screen opened before
// the clock starts, embedded data and all: prints its time in nanoseconds. BM_FirstBuildAllSprites starts it afresh
// for every measurement.
#include <cstdio>
#include <ctime>

#include "platform/platform.h"
#include "shell/registry.h"

int main() {
  using namespace wimbolt;
  OpenScreenInWindow(800, 551);
  timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  BuildAllSprites();
  clock_gettime(CLOCK_MONOTONIC, &end);
  std::printf("%lld\n", (end.tv_sec - start.tv_sec) * 1000000000LL + (end.tv_nsec - start.tv_nsec));
  return 0;
}
