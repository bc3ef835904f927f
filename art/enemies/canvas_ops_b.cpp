/*
 * Edits canvas pixels in place or from one canvas to another, paints frames from letter grids, and
 * hands finished pictures to PlotVariantSet with one ink replacement list per enemy.
 */
#include "art/enemies/canvas_ops_b.h"

namespace wimbolt {

// Running sums, so `edges` needs count + 1 places: sizes 2, 0, 3 give 0, 2, 2, 5.
void EdgesFromSizes(const int* sizes, int count, int* edges) {
  edges[0] = 0;
  for (int i = 0; i < count; ++i) edges[i + 1] = edges[i] + sizes[i];
}

void ShiftCanvasRows(Canvas& canvas, int top, int bottom, int dx) {
  // Built aside, since with dx > 0 writing in place would overwrite pixels still to be read. With
  // dx = 2, column 5 takes column 3.
  uint32_t moved[kCanvasMax];
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const int from = x - dx;
      moved[x] = from >= 0 && from < canvas.width ? canvas.pixel[y][from] : kNoInk;
    }
    for (int x = 0; x < canvas.width; ++x) canvas.pixel[y][x] = moved[x];
  }
}

// `from` and `to` must be different canvases: in place, the right half would read columns already
// replaced.
void MirrorCanvasRows(const Canvas& from, Canvas& to, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < from.width; ++x) to.pixel[y][x] = from.pixel[y][from.width - 1 - x];
}

void PaintGridFrames(Canvas* pictures, int count, int width, int height, const CellGrid& grid,
                     const char* const* frameRows) {
  for (int f = 0; f < count; ++f) {
    CellGrid frame = grid;
    frame.rows = frameRows + f * grid.rowCount;
    ClearCanvas(pictures[f], width, height);
    PaintCellGrid(pictures[f], frame);
  }
}

void PlotFlatColourSet(int first, const Canvas* pictures, const int frameToPicture[3]) {
  static const uint32_t kPairs[5][1][2] = {
      {{kFlatEnemyColours[0], kFlatEnemyColours[0]}}, {{kFlatEnemyColours[0], kFlatEnemyColours[1]}},
      {{kFlatEnemyColours[0], kFlatEnemyColours[2]}}, {{kFlatEnemyColours[0], kFlatEnemyColours[3]}},
      {{kFlatEnemyColours[0], kFlatEnemyColours[4]}}};
  // Enemy 1 wears the drawn colour, so it has no replacement pair.
  const EnemyVariant variants[5] = {
      {nullptr, 0}, {kPairs[1], 1}, {kPairs[2], 1}, {kPairs[3], 1}, {kPairs[4], 1}};
  PlotVariantSet(first, pictures, frameToPicture, variants, 5);
}

}  // namespace wimbolt
