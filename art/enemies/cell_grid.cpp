/*
 * Plots a letter grid straight into a new sprite by tracing each pixel back to its cell, so
 * partial cells at the right and bottom edges work too.
 */
#include "art/enemies/cell_grid.h"

#include "platform/platform.h"

namespace wimbolt {

void BuildCellGridSprite(int number, int width, int height, const char* const* rows,
                         int cellWidth, int cellHeight, const GridInk* inks, int inkCount,
                         bool mirrored, int skipColumn) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  for (int y = 0; y < height; ++y) {
    const char* row = rows[y / cellHeight];
    for (int x = 0; x < width; ++x) {
      // Mirrored at width 48, pixel 0 reads source column 47, which is grid column 11 with 4-pixel
      // cells.
      const int source = mirrored ? width - 1 - x : x;
      if (source == skipColumn) continue;
      const char key = row[source / cellWidth];
      for (int i = 0; i < inkCount; ++i)
        if (inks[i].key == key) {
          PlotPixel(x, y, MakeColour(inks[i].r, inks[i].g, inks[i].b));
          // The first ink with a matching key wins.
          break;
        }
    }
  }
  EndDrawing();
}

}  // namespace wimbolt
