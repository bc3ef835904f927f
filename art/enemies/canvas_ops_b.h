// Further enemy canvas operations: cell edges from band heights, rows drawn
// out of line, mirrored row ranges, and the sets drawn in the game's five
// flat enemy colours.
#pragma once

#include <cstdint>

#include "art/enemies/cell_grid.h"

namespace wimbolt {

// edges[0] = 0 and edges[i + 1] = edges[i] + sizes[i]: the column or row
// edges of a grid whose cells are sizes[0], sizes[1], ... pixels across. A
// size of 0 leaves that cell out of the picture.
void EdgesFromSizes(const int* sizes, int count, int* edges);

// Moves canvas rows top to bottom (inclusive) dx pixels sideways; pixels
// moved off the canvas are lost and the vacated ones left empty.
void ShiftCanvasRows(Canvas& canvas, int top, int bottom, int dx);

// Rows top to bottom (inclusive) of `to` become those of `from` mirrored
// left to right; both canvases have the same width.
void MirrorCanvasRows(const Canvas& from, Canvas& to, int top, int bottom);

// Empties the first `count` pictures at width x height and paints into
// picture f the grid `grid` (its own rows ignored) with the rows
// frameRows[f * grid.rowCount] onwards: frames written one after another.
void PaintGridFrames(Canvas* pictures, int count, int width, int height, const CellGrid& grid,
                     const char* const* frameRows);

// The game's five flat enemy colours, enemy 1 to 5: violet, pink, yellow,
// green and grey.
constexpr uint32_t kFlatEnemyColours[5] = {Ink(134, 122, 222), Ink(193, 129, 120),
                                           Ink(213, 223, 124), Ink(114, 177, 75),
                                           Ink(179, 179, 179)};

// Plots a set of five enemies from pictures drawn with the body colour of
// enemy 1: enemy k wears flat colour k and shares every other pixel.
void PlotFlatColourSet(int first, const Canvas* pictures, const int frameToPicture[3]);

}  // namespace wimbolt
