// The first BuildAllSprites of a fresh process, embedded data and all, after
// the start-up steps that come before it in the game: the sprites' pixel
// memory set aside and the screen opened. Prints the build's time and then
// the time the memory took to set aside, in nanoseconds.
// BM_FirstBuildAllSprites starts it afresh for every measurement.
#include <cstdio>
#include <ctime>

#include "platform/platform.h"
#include "shell/registry.h"

namespace {
long long Nanoseconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}
}  // namespace

int main() {
  using namespace wimbolt;
  const long long reserveStart = Nanoseconds();
  ReserveSpriteMemory();
  const long long reserveEnd = Nanoseconds();
  OpenScreenInWindow(800, 551);
  const long long start = Nanoseconds();
  BuildAllSprites();
  const long long end = Nanoseconds();
  std::printf("%lld %lld\n", end - start, reserveEnd - reserveStart);
  return 0;
}
