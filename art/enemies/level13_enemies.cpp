// Level 13's enemies: a headless stick figure balancing an eyeball on each
// hand and see-sawing them up and down, the eyeballs looking at each other.
// Block maps of 4 x 2 pixels; the third frame is the first one mirrored.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

// B body, W eyeball white, N brown pupils and brows.
const GridLegend kJugglerInks[] = {
    {'B', kEnemyViolet}, {'W', kEnemyWhite}, {'N', kEnemyBrown}};

constexpr int kRows = 19;
// Block rows 0 to 18 of frames 1 and 2; frame 3 is frame 1 mirrored.
const char* const kJuggler[2 * kRows] = {
    // left eyeball lowered, right one raised
    "..........N.",
    ".........N.N",
    "............",
    "..........WW",
    "..........WW",
    "..........NW",
    "..........NW",
    "..........BB",
    ".N.......B..",
    "N.N......B..",
    "........B...",
    "WN..BBBB....",
    "WN.B.BB.....",
    "WWB..BB.....",
    "WWB.BBBB....",
    "BB..B..B....",
    "....B..B....",
    "....B..B....",
    "..BBB..BBB..",
    // both level, the right foot up
    "............",
    "............",
    "............",
    ".N........N.",
    "N.N......N.N",
    "............",
    "WW........WW",
    "WN........NW",
    "WN........NW",
    "WW........WW",
    "BBBBBBBBBBBB",
    ".....BB.....",
    ".....BB.....",
    "....BBBB....",
    "....B..B....",
    "....B..B....",
    "....B..B....",
    "....B..BBB..",
    "..BBB.......",
};

EnemyFrames PaintJugglerPictures() {
  EnemyFrames p;
  PaintGridFrames(p.picture, 2, 48, 38, {nullptr, 12, kRows, 4, 2, kJugglerInks, 3}, kJuggler);
  MirrorCanvas(p.picture[0], p.picture[2]);  // the eyeballs' heights traded
  return p;
}

}  // namespace

void BuildJugglerEnemySprites() {
  const EnemyFrames pictures = PaintJugglerPictures();
  PlotBodyColourSet(SPR_ENEMY_JUGGLER, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
