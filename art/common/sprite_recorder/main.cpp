// The sprite recorder: runs every sprite builder once, letting each one that
// asks for recorded sprites (BuildRememberedSprites) work its pictures out,
// colour fits and all, and writes those sprites' pixels as the record the
// game embeds (art/common/recorded_sprites.h). Run by the build; the fits use
// fixed seeds and inputs, so every run writes the same bytes.
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "art/builders.h"
#include "art/common/recorded_sprites.h"

namespace wimbolt {

namespace {
std::set<int> asked;  // the sprites the running builder asked for
}  // namespace

bool BuildRememberedSprites(int first, int count) {
  for (int n = first; n < first + count; ++n) asked.insert(n);
  return false;
}

}  // namespace wimbolt

int main(int argc, char** argv) {
  using namespace wimbolt;
  if (argc != 2) {
    std::fprintf(stderr, "usage: wimbolt_sprite_recorder OUT.bin\n");
    return 2;
  }
  std::map<int, std::vector<uint32_t>> record;
  for (BuilderProc build : kBuilders) {
    build();
    for (int n : asked) {
      const int width = SpriteWidth(n), height = SpriteHeight(n);
      std::vector<uint32_t> words = {uint32_t(width), uint32_t(height)};
      int last = -1;  // the position of the pixel before
      for (int at = 0; at < width * height; ++at)
        if (const uint32_t p = SpritePixel(n, at % width, at / width); p >> 24 != 0) {
          if (at - last > 255) words.push_back(uint32_t(at - last - 1)), last = at - 1;
          words.push_back(uint32_t(at - last) << 24 | (p & 0xFFFFFF));
          last = at;
        }
      if (width == 0 || !record.emplace(n, std::move(words)).second) {
        std::fprintf(stderr, "wimbolt_sprite_recorder: sprite %d not built, or built by two builders\n", n);
        return 1;
      }
    }
    asked.clear();
  }
  std::vector<uint32_t> out = {uint32_t(record.size())};
  uint32_t first = uint32_t(1 + 3 * record.size());
  for (const auto& [number, words] : record) {
    out.insert(out.end(), {uint32_t(number), first, uint32_t(words.size())});
    first += uint32_t(words.size());
  }
  for (const auto& entry : record) out.insert(out.end(), entry.second.begin(), entry.second.end());
  FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr || std::fwrite(out.data(), sizeof out[0], out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "wimbolt_sprite_recorder: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
