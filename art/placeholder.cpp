// Stand-in pictures for sprites whose art is not drawn yet: a frame in a
// colour of its own per builder, so every screen shows where a sprite goes.
#include "art/builders.h"
#include "shell/registry.h"

namespace wimbolt {

namespace {
void Placeholder(int builder, int number) {
  const uint32_t colour = MakeColour(80 + (builder * 37) % 160, 80 + (builder * 71) % 160,
                                     80 + (builder * 113) % 160);
  for (size_t i = 0; i < kSpriteRowCount; ++i) {
    const SpriteRow& row = kSpriteRows[i];
    if (row.builder != builder || (number != 0 && row.number != number)) continue;
    NewSprite(row.number, row.width, row.height);
    if (row.empty) continue;
    BeginDrawing(SpriteDrawTarget(row.number));
    // A frame and one diagonal, row by row from left to right.
    for (int y = 0; y < row.height; ++y) {
      if (y == 0 || y == row.height - 1) {
        for (int x = 0; x < row.width; ++x) PlotPixel(x, y, colour);
        continue;
      }
      PlotPixel(0, y, colour);
      if (y > 0 && y < row.width - 1) PlotPixel(y, y, colour);
      PlotPixel(row.width - 1, y, colour);
    }
    EndDrawing();
  }
}
}  // namespace

void BuildPlaceholderSprites(int builder) { Placeholder(builder, 0); }
void BuildPlaceholderSprite(int builder, int number) { Placeholder(builder, number); }

}  // namespace wimbolt
