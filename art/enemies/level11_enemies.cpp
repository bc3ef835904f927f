// Level 11's enemies: a small walker whose round head is one wide white
// visor with two brown pupils that roll apart and back as it steps. Block
// grids of 4 x 2 pixels from pixel row 1, in the five flat enemy colours.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

// B body, W white, P pupil brown.
const GridLegend kVisorInks[] = {
    {'B', kEnemyViolet}, {'W', kEnemyWhite}, {'P', kEnemyBrown}};

// Block rows 3 to 17 of the first two frames; block rows 0 to 2 stay empty.
constexpr int kRows = 15;
const char* const kVisor[2 * kRows] = {
    // on the left shoe
    "---BBBBBB---",
    "--BBWWWWBB--",
    "BBWWPWWPWWBB",
    "BBWWPWWPWWBB",
    "BBWWPWWPWWBB",
    "--BBWWWWBB--",
    "---BBBBBB---",
    "-----BB-----",
    "-----BB-----",
    "---BB--BB---",
    "--BB----BB--",
    "--BB----BB--",
    "--BB----WW--",
    "--WW----WWWW",
    "WWWW--------",
    // both shoes down, the body dipped
    "------------",
    "---BBBBBB---",
    "--BBWWWWBB--",
    "BBWPWWWWPWBB",
    "BBWPWWWWPWBB",
    "BBWPWWWWPWBB",
    "--BBWWWWBB--",
    "---BBBBBB---",
    "-----BB-----",
    "-----BB-----",
    "---BB--BB---",
    "--BB----BB--",
    "--BB----BB--",
    "--WW----WW--",
    "WWWW----WWWW",
};
constexpr int kTop = 1 + 2 * 3;  // pixel row of block row 3

// On the right shoe: the left-shoe frame mirrored, the pupils moved out
// against the stubs on block rows 5 to 7.
const char* const kPupilsOut[] = {"BBPWWWWWWPBB", "BBPWWWWWWPBB", "BBPWWWWWWPBB"};

EnemyFrames PaintVisorPictures() {
  EnemyFrames p;
  PaintGridFrames(p.picture, 2, 48, 37, {nullptr, 12, kRows, 4, 2, kVisorInks, 3, 0, kTop}, kVisor);
  MirrorCanvas(p.picture[0], p.picture[2]);
  PaintCellGrid(p.picture[2], {kPupilsOut, 12, 3, 4, 2, kVisorInks, 3, 0, kTop + 2 * 2});
  return p;
}

}  // namespace

void BuildVisorEnemySprites() {
  const EnemyFrames pictures = PaintVisorPictures();
  PlotBodyColourSet(SPR_ENEMY_VISOR, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
