// The flat palette the enemies of many levels share, and the steps that
// turn a set's frame pictures into its sprites in every body colour.
#pragma once

#include <cstdint>

#include "art/common/cell_grid.h"

namespace wimbolt {

constexpr uint32_t kEnemyViolet = Ink(134, 122, 222);
constexpr uint32_t kEnemyPink = Ink(193, 129, 120);
constexpr uint32_t kEnemyYellow = Ink(213, 223, 124);
constexpr uint32_t kEnemyGreen = Ink(114, 177, 75);
constexpr uint32_t kEnemyGrey = Ink(179, 179, 179);
constexpr uint32_t kEnemyWhite = Ink(255, 255, 255);
constexpr uint32_t kEnemyBrown = Ink(146, 74, 64);

// The usual order of the five enemies of a level: violet, pink, yellow,
// green, grey.
extern const uint32_t kUsualEnemyBodies[5];

// The frame pictures of a set, painted once.
struct EnemyFrames {
  Canvas picture[4];
};
// Picture i is the grid `layout` with the letter rows frameRows[i], painted
// on an empty width x height canvas.
EnemyFrames PaintEnemyFrames(const char* const* const* frameRows, int count,
                             const CellGrid& layout, int width, int height);

// Empties the first `count` pictures at width x height and paints into
// picture f the grid `grid` (its own rows ignored) with the rows
// frameRows[f * grid.rowCount] onwards: frames written one after another.
void PaintGridFrames(Canvas* pictures, int count, int width, int height, const CellGrid& grid,
                     const char* const* frameRows);

// Frames 1, 2 and 3 showing pictures 0, 1 and 2.
extern const int kFramesInOrder[3];

// The pictures are drawn with body ink `drawnBody`; variant v (0-based) shows
// them with bodies[v] in its place, as sprites first + 3 v + frame - 1.
void PlotBodyColourSet(int first, const Canvas* pictures, const int frameToPicture[3],
                       uint32_t drawnBody, const uint32_t* bodies, int variantCount);

}  // namespace wimbolt
