// The game's side of the sprites the build works out: their pixels come from
// the record the build embedded (recorded_sprites.h). The sprite recorder
// links its own BuildRememberedSprites instead.
#include "art/common/recorded_sprites.h"

#include <cstdio>

#include "art/common/painted.h"
#include "platform/platform.h"

extern "C" {
extern const uint32_t wimbolt_recorded_sprites[];
}

namespace wimbolt {

const uint32_t* RecordedWords(const uint32_t* record, int number, int* count) {
  *count = 0;
  const uint32_t n = record[0];
  const uint32_t* entries = record + 1;
  uint32_t lo = 0, hi = n;
  while (lo < hi) {
    const uint32_t mid = (lo + hi) / 2;
    if (int(entries[3 * mid]) < number) lo = mid + 1;
    else hi = mid;
  }
  if (lo == n || int(entries[3 * lo]) != number) return nullptr;
  *count = int(entries[3 * lo + 2]);
  return record + entries[3 * lo + 1];
}

bool BuildRememberedSprites(int first, int count) {
  for (int number = first; number < first + count; ++number) {
    int words = 0;
    if (RecordedWords(wimbolt_recorded_sprites, number, &words) == nullptr) {
      // A build fault: the builder works the pictures out instead.
      std::fprintf(stderr, "wimbolt: sprite %d is missing from the build's record\n", number);
      return false;
    }
  }
  for (int number = first; number < first + count; ++number) {
    int words = 0;
    const uint32_t* w = RecordedWords(wimbolt_recorded_sprites, number, &words);
    const int width = int(w[0]);
    NewSprite(number, width, int(w[1]));
    BeginDrawing(SpriteDrawTarget(number));
    int x = -1, y = 0;
    for (int i = 2; i < words; ++i) {
      x += w[i] >> 24 != 0 ? int(w[i] >> 24) : int(w[i]);
      while (x >= width) x -= width, ++y;
      if (w[i] >> 24 != 0) PlotPixel(x, y, MakeColour(InkRed(w[i]), InkGreen(w[i]), InkBlue(w[i])));
    }
    EndDrawing();
  }
  return true;
}

}  // namespace wimbolt
