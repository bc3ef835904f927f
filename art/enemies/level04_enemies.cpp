// The spider of level 4, seen from above: one white mask per frame in 4 x 2
// cells, plotted in the front colour so that the level's tint gives each
// enemy its colour. The body rises from a crouch to full stretch while the
// tips of the rear legs stay on the bottom row. The mallet runner of the same
// level follows the three frames.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr GridLegend kSpiderLegend[] = {{'X', kFrontInk}};

const char* const kCrouch[] = {
    "............", "............", "............", "............", "....X..X....",
    "...X....X...", "..X......X..", "..X......X..", ".X...XX...X.", "X..XXXXXX..X",
    "X.X.XXXX.X.X", ".XX.XXXX.XX.", "..X..XX..X..", "...XXXXXX...", "..X..XX..X..",
    "XX..X..X..XX", "...X....X...", "..X......X..", ".X........X.", "..X......X..",
    "...X....X...",
};
const char* const kRising[] = {
    "............", "............", "............", "...X....X...", "..X......X..",
    ".X........X.", ".X........X.", ".X...XX...X.", "X..XXXXXX..X", "X.X.XXXX.X.X",
    ".XX.XXXX.XX.", "..X..XX..X..", "...XXXXXX...", "..X..XX..X..", "XX..X..X..XX",
    "...X....X...", "..X......X..", ".X........X.", ".X........X.", "..X......X..",
    "..X......X..",
};
const char* const kStretched[] = {
    "............", "...X....X...", "..X......X..", ".X........X.", ".X........X.",
    ".X........X.", ".X...XX...X.", "X..XXXXXX..X", "X.X.XXXX.X.X", ".XX.XXXX.XX.",
    "..X..XX..X..", "X..XXXXXX..X", ".XX..XX..XX.", "....X..X....", "...X....X...",
    "..X......X..", ".X........X.", ".X........X.", ".X........X.", ".X........X.",
    "X..........X",
};

}  // namespace

// The three spider frames, then the mallet runner of the same level.
void BuildSpiderEnemySprites() {
  static const char* const* const kFrames[3] = {kCrouch, kRising, kStretched};
  static const EnemyFrames pictures =
      PaintEnemyFrames(kFrames, 3, {nullptr, 12, 21, 4, 2, kSpiderLegend, 1}, 48, 42);
  const EnemyVariant asDrawn = {nullptr, 0};
  PlotVariantSet(SPR_ENEMY_SPIDER, pictures.picture, kFramesInOrder, &asDrawn, 1);
  BuildMalletSprite();
}

}  // namespace wimbolt
