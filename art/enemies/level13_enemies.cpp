// Level 13's enemies: a headless stick figure balancing an eyeball on each
// hand and see-sawing them up and down, the eyeballs looking at each other.
// Block maps of 4 x 2 pixels; the third frame is the first one mirrored.
#include "art/builders.h"
#include "art/enemies/canvas_ops_b.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

// B body, W eyeball white, N brown pupils and brows.
const GridLegend kJugglerInks[] = {
    {'B', kFlatEnemyColours[0]}, {'W', Ink(255, 255, 255)}, {'N', Ink(146, 74, 64)}};

constexpr int kRows = 19;
// Left eyeball lowered and right one raised; both level, the right foot up.
const char* const kJuggler[2][kRows] = {
    {"..........N.", ".........N.N", "............", "..........WW", "..........WW",
     "..........NW", "..........NW", "..........BB", ".N.......B..", "N.N......B..",
     "........B...", "WN..BBBB....", "WN.B.BB.....", "WWB..BB.....", "WWB.BBBB....",
     "BB..B..B....", "....B..B....", "....B..B....", "..BBB..BBB.."},
    {"............", "............", "............", ".N........N.", "N.N......N.N",
     "............", "WW........WW", "WN........NW", "WN........NW", "WW........WW",
     "BBBBBBBBBBBB", ".....BB.....", ".....BB.....", "....BBBB....", "....B..B....",
     "....B..B....", "....B..B....", "....B..BBB..", "..BBB......."},
};

}  // namespace

void BuildJugglerEnemySprites() {
  static Canvas pictures[3];
  for (int f = 0; f < 2; ++f) {
    ClearCanvas(pictures[f], 48, 38);
    PaintCellGrid(pictures[f], {kJuggler[f], 12, kRows, 4, 2, kJugglerInks, 3});
  }
  MirrorCanvas(pictures[0], pictures[2]);  // the eyeballs' heights traded
  const int frameToPicture[3] = {0, 1, 2};
  PlotFlatColourSet(SPR_ENEMY_JUGGLER, pictures, frameToPicture);
}

}  // namespace wimbolt
