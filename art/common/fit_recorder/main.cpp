// The fit recorder: runs every sprite builder once, with the fitting passes
// behind BuildPainting and FitColourCounts, and writes what each fit settled
// on as the record the game embeds (art/common/fit_results.h). Run by the
// build; the fits use fixed seeds and inputs, so every run writes the same
// bytes.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "art/builders.h"
#include "art/common/derived_colours.h"
#include "art/common/fit_results.h"
#include "art/common/painted.h"
#include "art/common/shaded.h"

namespace wimbolt {

namespace {
std::map<int, std::vector<uint32_t>> record;

void Record(int key, std::vector<uint32_t> words) {
  if (!record.emplace(key, std::move(words)).second) {
    std::fprintf(stderr, "wimbolt_fit_recorder: two fits under key %d\n", key);
    std::exit(1);
  }
}
}  // namespace

// Nothing is recorded before a builder asks for it: every fit runs.
bool BuildRememberedPainting(int) { return false; }

void BuildPainting(const Painting& painting) {
  const std::vector<uint32_t> colours = FittedColours(painting);
  std::vector<uint32_t> words = {uint32_t(painting.width), uint32_t(painting.height)};
  size_t next = 0;
  for (int y = 0; y < painting.height; ++y)
    for (int x = 0; x < painting.width; ++x)
      if (painting.rows[y][x] != '.') {
        words.push_back(uint32_t(y * painting.width + x));
        words.push_back(colours[next++]);
      }
  Record(painting.number, std::move(words));
  BuildListedColourSprite(painting.number, painting.width, painting.height, painting.rows, colours.data());
}

int FitColourCounts(int key, FitItem* items, int count, const FitTargets& targets, const FitRules& rules,
                    uint32_t seed, int rounds) {
  const int left = SettleColourCounts(items, count, targets, rules, seed, rounds);
  std::vector<uint32_t> words = {uint32_t(left)};
  for (int i = 0; i < count; ++i) words.push_back(items[i].colour);
  Record(key, std::move(words));
  return left;
}

}  // namespace wimbolt

int main(int argc, char** argv) {
  using namespace wimbolt;
  if (argc != 2) {
    std::fprintf(stderr, "usage: wimbolt_fit_recorder OUT.bin\n");
    return 2;
  }
  for (BuilderProc build : kBuilders) build();
  std::vector<uint32_t> out = {uint32_t(record.size())};
  uint32_t first = uint32_t(1 + 3 * record.size());
  for (const auto& [key, words] : record) {
    out.insert(out.end(), {uint32_t(key), first, uint32_t(words.size())});
    first += uint32_t(words.size());
  }
  for (const auto& entry : record) out.insert(out.end(), entry.second.begin(), entry.second.end());
  FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr || std::fwrite(out.data(), sizeof out[0], out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "wimbolt_fit_recorder: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
