/*
 * Turns letter grids into sprites by two routes. BuildCellGridSprite plots a grid straight into a
 * new sprite, while the canvas functions build a picture in memory, where it can be layered,
 * mirrored, turned and recoloured before PlotCanvas or PlotVariantSet plots it. A canvas has to be
 * given its size and cleared before anything is painted, because its pixels start without values.
 * Painting through PaintPixel is clipped to that size; the functions that index pixels directly
 * rely on the caller's ranges.
 */
#include "art/common/cell_grid.h"

#include "platform/platform.h"

namespace wimbolt {

void BuildCellGridSprite(int number, int width, int height, const char* const* rows,
                         int cellWidth, int cellHeight, const GridInk* inks, int inkCount,
                         bool mirrored, int skipColumn) {
  // Each letter's ink, looked up once; the first ink listed for a letter wins.
  const GridInk* byKey[256] = {};
  // Runs backwards so that an earlier entry overwrites a later one with the same letter.
  for (int i = inkCount - 1; i >= 0; --i) byKey[uint8_t(inks[i].key)] = &inks[i];
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  for (int y = 0; y < height; ++y) {
    const char* row = rows[y / cellHeight];
    for (int x = 0; x < width; ++x) {
      // The skipped column is tested after mirroring, so the gap moves with the picture: at width
      // 10 with skipColumn 2, a mirrored sprite leaves x = 7 unplotted.
      const int source = mirrored ? width - 1 - x : x;
      if (source == skipColumn) continue;
      if (const GridInk* ink = byKey[uint8_t(row[source / cellWidth])])
        PlotPixel(x, y, MakeColour(ink->r, ink->g, ink->b));
    }
  }
  EndDrawing();
}

}  // namespace wimbolt

namespace wimbolt {

// The size is not checked, so neither side may exceed kCanvasMax. Pixels outside the given size
// keep their old contents.
void ClearCanvas(Canvas& canvas, int width, int height) {
  canvas.width = width;
  canvas.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) canvas.pixel[y][x] = kNoInk;
}

// Writes kNoInk like any other ink, so it can also erase.
void PaintPixel(Canvas& canvas, int x, int y, uint32_t ink) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  canvas.pixel[y][x] = ink;
}

uint32_t LegendInk(const GridLegend* legend, int count, char key) {
  for (int i = 0; i < count; ++i)
    if (legend[i].key == key) return legend[i].ink;
  return kNoInk;
}

void PaintCellGrid(Canvas& canvas, const CellGrid& grid) {
  for (int row = 0; row < grid.rowCount; ++row) {
    const int top = grid.originY + (grid.rowEdges ? grid.rowEdges[row] : row * grid.cellHeight);
    const int bottom =
        grid.originY + (grid.rowEdges ? grid.rowEdges[row + 1] : (row + 1) * grid.cellHeight);
    const char* letters = grid.rows[row];
    // A row shorter than the grid ends at its terminator, leaving its remaining cells unpainted.
    for (int column = 0; column < grid.columns && letters[column] != 0; ++column) {
      const uint32_t ink = LegendInk(grid.legend, grid.legendCount, letters[column]);
      // Skipping keeps whatever is already on the canvas, so one grid can be layered over another.
      if (ink == kNoInk) continue;
      const int left =
          grid.originX + (grid.columnEdges ? grid.columnEdges[column] : column * grid.cellWidth);
      const int right = grid.originX + (grid.columnEdges ? grid.columnEdges[column + 1]
                                                         : (column + 1) * grid.cellWidth);
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) PaintPixel(canvas, x, y, ink);
    }
  }
}

// The two canvases must be different. In place at width 4, x = 2 would read pixel 1 after it had
// already been overwritten.
void MirrorCanvas(const Canvas& from, Canvas& to) {
  to.width = from.width;
  to.height = from.height;
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < from.width; ++x) to.pixel[y][x] = from.pixel[y][from.width - 1 - x];
}

void RecolourCanvas(Canvas& canvas, const uint32_t (*pairs)[2], int pairCount) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      for (int i = 0; i < pairCount; ++i)
        if (canvas.pixel[y][x] == pairs[i][0]) {
          canvas.pixel[y][x] = pairs[i][1];
          // Stopping at the first match keeps a pixel from being changed twice, so the pairs A to
          // B and B to A swap two colours.
          break;
        }
}

// Needs room for count + 1 edges. Sizes 3, 0, 2 give 0, 3, 3, 5, and the middle cell spans no
// pixels.
void EdgesFromSizes(const int* sizes, int count, int* edges) {
  edges[0] = 0;
  for (int i = 0; i < count; ++i) edges[i + 1] = edges[i] + sizes[i];
}

void ShiftCanvasRows(Canvas& canvas, int top, int bottom, int dx) {
  // A whole row is gathered here first, so a shift in either direction reads only unmoved pixels.
  uint32_t moved[kCanvasMax];
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const int from = x - dx;
      moved[x] = from >= 0 && from < canvas.width ? canvas.pixel[y][from] : kNoInk;
    }
    for (int x = 0; x < canvas.width; ++x) canvas.pixel[y][x] = moved[x];
  }
}

// Neither sets the size of `to` nor clips the rows, so both must already be valid.
void MirrorCanvasRows(const Canvas& from, Canvas& to, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < from.width; ++x) to.pixel[y][x] = from.pixel[y][from.width - 1 - x];
}

void PaintBox(Canvas& canvas, int left, int top, int right, int bottom, uint32_t ink) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) PaintPixel(canvas, x, y, ink);
}

// About the centre (10, 10), a is 20 and b is 0, so (10, 4) above it lands on (16, 10) to its
// right.
void PaintQuarterTurn(const Canvas& from, Canvas& to, int a, int b) {
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < from.width; ++x)
      if (from.pixel[y][x] != kNoInk) PaintPixel(to, a - y, x - b, from.pixel[y][x]);
}

void PaintFourTurns(const Canvas& quarter, Canvas& to, int a, int b) {
  // The two buffers take turns as source and target. Being static, they are shared by all calls.
  // The copy of `quarter` is taken before any painting, so it may be the same canvas as `to`.
  static Canvas turned[2];
  turned[0] = quarter;
  for (int k = 0; k < 4; ++k) {
    const Canvas& from = turned[k % 2];
    for (int y = 0; y < from.height; ++y)
      for (int x = 0; x < from.width; ++x)
        if (from.pixel[y][x] != kNoInk) PaintPixel(to, x, y, from.pixel[y][x]);
    if (k == 3) break;
    Canvas& next = turned[(k + 1) % 2];
    // Clears out the picture from two turns ago, which would otherwise show through.
    ClearCanvas(next, from.width, from.height);
    PaintQuarterTurn(from, next, a, b);
  }
}

// With an odd width the middle column stays as it is: at width 5, columns 0 and 1 go to 4 and 3.
void MirrorLeftHalf(Canvas& canvas) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width / 2; ++x)
      canvas.pixel[y][canvas.width - 1 - x] = canvas.pixel[y][x];
}

void DerivePixels(Canvas& canvas, PixelRule rule, const void* context) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      if (canvas.pixel[y][x] != kNoInk) canvas.pixel[y][x] = rule(canvas.pixel[y][x], x, y, context);
}

namespace {
// Plots the canvas into a new sprite, each pixel of colour pairs[i][0] shown
// as pairs[i][1].
void PlotRecoloured(int number, const Canvas& canvas, const uint32_t (*pairs)[2], int pairCount) {
  NewSprite(number, canvas.width, canvas.height);
  if (BeginDrawing(SpriteDrawTarget(number)) == 0) return;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      // Recolours a copy, leaving the canvas unchanged for the next variant.
      uint32_t ink = canvas.pixel[y][x];
      if (ink == kNoInk) continue;
      for (int i = 0; i < pairCount; ++i)
        if (ink == pairs[i][0]) {
          ink = pairs[i][1];
          break;
        }
      // Tested after recolouring, so a pair may map to the front ink. Its RGB bits are zero, and
      // the other branch would plot it as black.
      if (ink == kFrontInk) {
        PlotPixel(x, y);
      } else {
        const uint32_t rgb = InkRgb(ink);
        PlotPixel(x, y, MakeColour(int(rgb >> 16), int(rgb >> 8) & 0xFF, int(rgb) & 0xFF));
      }
    }
  EndDrawing();
}
}  // namespace

void PlotCanvas(int number, const Canvas& canvas) { PlotRecoloured(number, canvas, nullptr, 0); }

void PlotVariantSet(int first, const Canvas* pictures, const int frameToPicture[3],
                    const EnemyVariant* variants, int variantCount) {
  // Counts from zero: with first = 100, v = 1 and f = 2 give sprite 105. Frames may name the same
  // picture, and null pairs are passed with a count of 0 so they are not read.
  for (int v = 0; v < variantCount; ++v)
    for (int f = 0; f < 3; ++f)
      PlotRecoloured(first + 3 * v + f, pictures[frameToPicture[f]], variants[v].pairs,
                     variants[v].pairs ? variants[v].pairCount : 0);
}

}  // namespace wimbolt
