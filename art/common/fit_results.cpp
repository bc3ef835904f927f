// The game's side of the colour fits: BuildPainting, BuildRememberedPainting
// and FitColourCounts read the record the build embedded (fit_results.h).
// The fit recorder links its own versions instead, which do the fitting.
#include "art/common/fit_results.h"

#include <cstdio>

#include "art/common/derived_colours.h"
#include "art/common/painted.h"
#include "platform/platform.h"

extern "C" {
extern const uint32_t wimbolt_fit_record[];
}

namespace wimbolt {

// Narrows lo..hi to the first entry whose key is not below the wanted one, so it relies on the
// entries ascending by key. With keys 3, 7, 9 and key 7, mid 1 sets hi to 1, mid 0 sets lo to 1,
// and entry 1 matches.
const uint32_t* RecordedWords(const uint32_t* record, int key, int* count) {
  *count = 0;
  const uint32_t n = record[0];
  const uint32_t* entries = record + 1;
  uint32_t lo = 0, hi = n;
  while (lo < hi) {
    const uint32_t mid = (lo + hi) / 2;
    if (int(entries[3 * mid]) < key) lo = mid + 1;
    else hi = mid;
  }
  // The lo == n test has to come first, since past the last entry lie the recorded words, not
  // keys.
  if (lo == n || int(entries[3 * lo]) != key) return nullptr;
  *count = int(entries[3 * lo + 2]);
  // The offset counts from the start of the record, not from the entries: with two entries the
  // first words lie at 7.
  return record + entries[3 * lo + 1];
}

const uint32_t* GameFitRecord() { return wimbolt_fit_record; }

bool BuildRememberedPainting(int number) {
  int count = 0;
  const uint32_t* words = RecordedWords(GameFitRecord(), number, &count);
  // Width and height take the first two words, so a shorter entry cannot describe a picture.
  if (words == nullptr || count < 2) return false;
  const int width = int(words[0]);
  NewSprite(number, width, int(words[1]));
  BeginDrawing(SpriteDrawTarget(number));
  for (int i = 2; i + 1 < count; i += 2) {
    const uint32_t at = words[i], c = words[i + 1];
    // At width 16, position 35 is column 3 of row 2.
    PlotPixel(int(at) % width, int(at) / width, MakeColour(Red(c), Green(c), Blue(c)));
  }
  EndDrawing();
  return true;
}

void BuildPainting(const Painting& painting) {
  if (BuildRememberedPainting(painting.number)) return;
  std::fprintf(stderr, "wimbolt: no fitted pixels recorded for sprite %d\n", painting.number);
  NewSprite(painting.number, painting.width, painting.height);
}

int FitColourCounts(int key, FitItem* items, int count, const FitTargets&, const FitRules&, uint32_t, int) {
  int words = 0;
  const uint32_t* recorded = RecordedWords(GameFitRecord(), key, &words);
  // A fit holds its distance plus one colour per item; any other length leaves the items unchanged
  // and returns -1.
  if (recorded == nullptr || words != count + 1) {
    std::fprintf(stderr, "wimbolt: no fit of %d colours recorded under %d\n", count, key);
    return -1;
  }
  for (int i = 0; i < count; ++i) items[i].colour = recorded[i + 1];
  return int(recorded[0]);
}

}  // namespace wimbolt
