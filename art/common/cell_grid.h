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

namespace wimbolt {

// ---- Enemy pictures on a canvas ---------------------------------------------
//
// An enemy frame is painted into a small canvas first (cell grids, mirrors,
// recolouring), then plotted into its sprite in one pass, rows from the top
// and each row from left to right, every pixel at most once. A set of
// variants draws its frame pictures once and recolours them per variant.

// A canvas pixel: 0 is empty; Ink() marks an opaque colour with the top byte,
// so every colour, near-black included, stays apart from "empty".
constexpr uint32_t kNoInk = 0;
constexpr uint32_t kFrontInk = 0x02000000u;  // plotted with the front colour, white
constexpr uint32_t Ink(int r, int g, int b) {
  return 0x01000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr uint32_t InkRgb(uint32_t ink) { return ink & 0xFFFFFFu; }

constexpr int kCanvasMax = 64;

struct Canvas {
  int width = 0;
  int height = 0;
  uint32_t pixel[kCanvasMax][kCanvasMax];
};

// One letter of a grid and the ink it stands for; letters not listed (and
// '.') leave their cells empty. Each table has its own legend.
struct GridLegend {
  char key;
  uint32_t ink;
};

// A grid of letter cells. Cells are cellWidth x cellHeight pixels, or, where
// columnEdges / rowEdges are given, column c spans pixels columnEdges[c] to
// columnEdges[c + 1] - 1 (and likewise for rows). The grid's top-left cell
// starts at (originX, originY) on the canvas.
struct CellGrid {
  const char* const* rows;
  int columns;
  int rowCount;
  int cellWidth;
  int cellHeight;
  const GridLegend* legend;
  int legendCount;
  int originX = 0;
  int originY = 0;
  const int* columnEdges = nullptr;  // columns + 1 entries
  const int* rowEdges = nullptr;     // rowCount + 1 entries
};

// The ink of the legend's first entry for `key`; kNoInk if none has it.
uint32_t LegendInk(const GridLegend* legend, int count, char key);

// Empties the canvas at width x height.
void ClearCanvas(Canvas& canvas, int width, int height);
// Paints every inked cell of the grid; cells falling off the canvas are cut.
void PaintCellGrid(Canvas& canvas, const CellGrid& grid);
// Sets one pixel (ignored off the canvas).
void PaintPixel(Canvas& canvas, int x, int y, uint32_t ink);
// `to` becomes `from` mirrored left to right.
void MirrorCanvas(const Canvas& from, Canvas& to);
// Replaces every pixel of colour pairs[i][0] with pairs[i][1].
void RecolourCanvas(Canvas& canvas, const uint32_t (*pairs)[2], int pairCount);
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
// Fills `box` (left, top, right, bottom, both ends included) with one ink.
void PaintBox(Canvas& canvas, int left, int top, int right, int bottom, uint32_t ink);
// Paints onto `to` every inked pixel of `from` turned a clockwise quarter
// turn: pixel (x, y) lands on (a - y, x - b). For a picture centred on
// (cx, cy), a = cx + cy and b = cx - cy. Pixels already on `to` stay where
// the turned picture has none.
void PaintQuarterTurn(const Canvas& from, Canvas& to, int a, int b);
// Paints onto `to` the picture `quarter` and its turns by one, two and three
// quarters, for pictures with four-fold symmetry drawn from one quarter.
void PaintFourTurns(const Canvas& quarter, Canvas& to, int a, int b);

// The right half becomes the mirror image of the left half: pixel
// width - 1 - x shows pixel x.
void MirrorLeftHalf(Canvas& canvas);

// Pixel (x, y) of `canvas` takes rule(pixel, x, y, context) wherever it is
// inked; a rule returning kNoInk empties the pixel.
using PixelRule = uint32_t (*)(uint32_t ink, int x, int y, const void* context);
void DerivePixels(Canvas& canvas, PixelRule rule, const void* context);

// Creates sprite `number` at the canvas size and plots every inked pixel.
void PlotCanvas(int number, const Canvas& canvas);

// A set of enemies in several colours sharing their frame pictures. Frame f
// (1..3) of variant v (1..variantCount) is sprite first + 3 (v - 1) + (f - 1)
// and shows picture frameToPicture[f - 1] recoloured by variant v's pairs.
struct EnemyVariant {
  const uint32_t (*pairs)[2];  // nullptr: the pictures as drawn
  int pairCount;
};
void PlotVariantSet(int first, const Canvas* pictures, const int frameToPicture[3],
                    const EnemyVariant* variants, int variantCount);

}  // namespace wimbolt
