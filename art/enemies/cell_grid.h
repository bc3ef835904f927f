// Pictures written as grids of letters: each letter names an ink, each grid
// cell covers a fixed block of pixels, and a '.' (or any letter without an
// ink) leaves its block unplotted and so transparent.
#pragma once

#include <cstdint>

namespace wimbolt {

struct GridInk {
  char key;
  uint8_t r, g, b;
};

// Creates sprite `number` at width x height and plots the grid into it, rows
// from the top and each row from left to right, one plot per inked pixel.
// Cell (column, row) of the grid covers the cellWidth x cellHeight block at
// (column * cellWidth, row * cellHeight). With `mirrored`, pixel x shows what
// pixel width - 1 - x of the unmirrored picture shows. Pixel column
// `skipColumn` of the unmirrored picture is never plotted (-1 for none).
void BuildCellGridSprite(int number, int width, int height, const char* const* rows,
                         int cellWidth, int cellHeight, const GridInk* inks, int inkCount,
                         bool mirrored = false, int skipColumn = -1);

}  // namespace wimbolt
