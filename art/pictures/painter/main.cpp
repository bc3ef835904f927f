// Paints the loading picture and writes its pixel table: one 8-byte record
// (x and y as little-endian 16-bit numbers, then red, green, blue and a zero
// byte) for every position with a record, rows from the top and each row by
// ascending x. The game embeds the table as it is. Run by the build.
#include <cstdio>
#include <vector>

#include "art/pictures/painter/paint.h"
#include "art/pictures/painter/scene.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wimbolt_loading_painter OUT.bin\n");
    return 2;
  }
  painter::ClearCanvas();
  painter::PaintScene();
  const std::vector<uint8_t> rgba = painter::CanvasRgba();
  std::vector<uint8_t> table;
  const uint8_t* p = rgba.data();
  for (int y = 0; y < painter::kHeight; ++y)
    for (int x = 0; x < painter::kWidth; ++x, p += 4)
      if (p[3] != 0)
        table.insert(table.end(), {uint8_t(x), uint8_t(x >> 8), uint8_t(y), uint8_t(y >> 8), p[0], p[1], p[2], 0});
  FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr || std::fwrite(table.data(), 1, table.size(), f) != table.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "wimbolt_loading_painter: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
