// Level 14's enemies: a lens-shaped insect with two square eyes and four
// diagonal legs that it draws in as its eyes roll down. Cells of 4 x 2
// pixels; in the middle frame the lower legs are drawn 2 pixels left.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

const GridLegend kInvaderInks[] = {{'B', kEnemyViolet}, {'W', kEnemyWhite}};

constexpr int kRows = 19;
// Cell rows 0 to 18 of each frame.
const char* const kInvader[3 * kRows] = {
    // legs out
    "............",
    ".B........B.",
    "..B......B..",
    "...B....B...",
    "....B..B....",
    "....BBBB....",
    "...BBBBBB...",
    "..BBBBBBBB..",
    ".BB..BB..BB.",
    "BBB..BB..BBB",
    "BBBWWBBWWBBB",
    ".BBWWBBWWBB.",
    "..BBBBBBBB..",
    "...BBBBBB...",
    "....BBBB....",
    "....B..B....",
    "...B....B...",
    "..B......B..",
    ".B........B.",
    // legs half in
    "............",
    "............",
    "............",
    "...B....B...",
    "....B..B....",
    "....BBBB....",
    "...BBBBBB...",
    "..BBBBBBBB..",
    ".BBWWBBWWBB.",
    ".BB..BB..BB.",
    ".BB..BB..BB.",
    ".BBWWBBWWBB.",
    "..BBBBBBBB..",
    "...BBBBBB...",
    "....BBBB....",
    "....B..B....",
    "...B....B...",
    "............",
    "............",
    // legs fully in
    "............",
    "............",
    "............",
    "............",
    "............",
    "....BBBB....",
    "...BBBBBB...",
    "..BBBBBBBB..",
    "..BWWBBWWB..",
    "..BWWBBWWB..",
    "..B..BB..B..",
    "..B..BB..B..",
    "..BBBBBBBB..",
    "...BBBBBB...",
    "....BBBB....",
    "............",
    "............",
    "............",
    "............",
};

EnemyFrames PaintInvaderPictures() {
  EnemyFrames p;
  PaintGridFrames(p.picture, 3, 48, 38, {nullptr, 12, kRows, 4, 2, kInvaderInks, 2}, kInvader);
  ShiftCanvasRows(p.picture[1], 28, 33, -2);  // cell rows 14 to 16 of the middle frame
  return p;
}

}  // namespace

void BuildInvaderEnemySprites() {
  const EnemyFrames pictures = PaintInvaderPictures();
  PlotBodyColourSet(SPR_ENEMY_INVADER, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
