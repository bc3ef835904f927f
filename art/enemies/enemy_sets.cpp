/*
 * Paints the frames of an enemy set once from letter rows, then plots them in several body colours
 * by replacing a single ink. The painted pictures themselves stay unchanged between colours.
 */
#include "art/enemies/enemy_sets.h"

namespace wimbolt {

const uint32_t kUsualEnemyBodies[5] = {kEnemyViolet, kEnemyPink, kEnemyYellow, kEnemyGreen,
                                       kEnemyGrey};

void PaintGridFrames(Canvas* pictures, int count, int width, int height, const CellGrid& grid,
                     const char* const* frameRows) {
  for (int f = 0; f < count; ++f) {
    CellGrid frame = grid;
    frame.rows = frameRows + f * grid.rowCount;
    ClearCanvas(pictures[f], width, height);
    PaintCellGrid(pictures[f], frame);
  }
}

const int kFramesInOrder[3] = {0, 1, 2};

EnemyFrames PaintEnemyFrames(const char* const* const* frameRows, int count,
                             const CellGrid& layout, int width, int height) {
  EnemyFrames frames;
  // EnemyFrames holds four pictures, so frames beyond the fourth are ignored.
  for (int i = 0; i < count && i < 4; ++i) {
    CellGrid grid = layout;
    // Replaces the layout's own rows, which may therefore be null.
    grid.rows = frameRows[i];
    ClearCanvas(frames.picture[i], width, height);
    PaintCellGrid(frames.picture[i], grid);
  }
  return frames;
}

void PlotBodyColourSet(int first, const Canvas* pictures, const int frameToPicture[3],
                       uint32_t drawnBody, const uint32_t* bodies, int variantCount) {
  // The variants point into these pairs, so both arrays must last until PlotVariantSet returns.
  // They hold five colours; further bodies are dropped.
  uint32_t pairs[5][1][2];
  EnemyVariant variants[5];
  for (int v = 0; v < variantCount && v < 5; ++v) {
    pairs[v][0][0] = drawnBody;
    pairs[v][0][1] = bodies[v];
    // A body equal to the drawn ink gets no pair list.
    variants[v] = {bodies[v] == drawnBody ? nullptr : pairs[v], 1};
  }
  PlotVariantSet(first, pictures, frameToPicture, variants, variantCount < 5 ? variantCount : 5);
}

}  // namespace wimbolt
