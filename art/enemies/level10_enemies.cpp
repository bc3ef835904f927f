// Level 10's enemies: a snake with two big white eyes rearing up on its
// coiled body, crouched, upright, then lifted clear of the ground. One band
// table holds the picture; each frame gives its bands their own heights.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

const GridLegend kSnakeInks[] = {{'C', kEnemyViolet}, {'W', kEnemyWhite}};

// From the head down: eye tops, eyes with their open pupils, the head
// closing and narrowing, the neck, the coil shaped like a 2, and the tail.
constexpr int kBands = 13;
const char* const kSnakeBands[kBands] = {
    "WWCCWW",  // eye tops, top of the head
    "W.CC.W",  // eyes with pupils
    "CCCCCC",  // head, full width
    ".CCCC.",  // head, narrowing
    "..CC..",  // neck
    "..CCC.",  // bend to the right
    "...CCC",  // bend to the right
    ".....C",  // down the right-hand side
    "..CCCC",  // swing back to the left
    ".CCCC.",  // swing back to the left
    ".C....",  // down the left-hand side
    ".CCCCC",  // join to the tail
    "..CCCC",  // tail along the bottom
};

// Pixel rows per band: crouched (no join to the tail), upright, and upright
// again for the lifted frame.
const int kBandHeights[2][kBands] = {
    {2, 4, 2, 2, 4, 4, 2, 2, 2, 2, 2, 0, 2},
    {2, 4, 2, 2, 4, 2, 2, 4, 2, 2, 4, 2, 2},
};
struct SnakeFrame { int heights, top; };
constexpr SnakeFrame kFrames[3] = {{0, 7}, {1, 3}, {1, 0}};

EnemyFrames PaintSnakePictures() {
  EnemyFrames p;
  for (int f = 0; f < 3; ++f) {
    int rowEdges[kBands + 1];
    EdgesFromSizes(kBandHeights[kFrames[f].heights], kBands, rowEdges);
    ClearCanvas(p.picture[f], 48, 37);
    PaintCellGrid(p.picture[f], {kSnakeBands, 6, kBands, 4, 0, kSnakeInks, 2, 11, kFrames[f].top,
                                 nullptr, rowEdges});
  }
  return p;
}

}  // namespace

void BuildSnakeEnemySprites() {
  const EnemyFrames pictures = PaintSnakePictures();
  PlotBodyColourSet(SPR_ENEMY_SNAKE, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
