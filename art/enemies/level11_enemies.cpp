// Level 11's enemies: a small walker whose round head is one wide white
// visor with two brown pupils that roll apart and back as it steps. Block
// grids of 4 x 2 pixels from pixel row 1, in the five flat enemy colours.
#include "art/builders.h"
#include "art/enemies/canvas_ops_b.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

// B body, W white, P pupil brown.
const GridLegend kVisorInks[] = {
    {'B', kFlatEnemyColours[0]}, {'W', Ink(255, 255, 255)}, {'P', Ink(146, 74, 64)}};

// Block rows 3 to 17 (block rows 0 to 2 stay empty): on the left shoe, on
// both shoes with the body dipped, on the right shoe.
constexpr int kRows = 15;
const char* const kVisor[3][kRows] = {
    {"---BBBBBB---", "--BBWWWWBB--", "BBWWPWWPWWBB", "BBWWPWWPWWBB", "BBWWPWWPWWBB",
     "--BBWWWWBB--", "---BBBBBB---", "-----BB-----", "-----BB-----", "---BB--BB---",
     "--BB----BB--", "--BB----BB--", "--BB----WW--", "--WW----WWWW", "WWWW--------"},
    {"------------", "---BBBBBB---", "--BBWWWWBB--", "BBWPWWWWPWBB", "BBWPWWWWPWBB",
     "BBWPWWWWPWBB", "--BBWWWWBB--", "---BBBBBB---", "-----BB-----", "-----BB-----",
     "---BB--BB---", "--BB----BB--", "--BB----BB--", "--WW----WW--", "WWWW----WWWW"},
    {"---BBBBBB---", "--BBWWWWBB--", "BBPWWWWWWPBB", "BBPWWWWWWPBB", "BBPWWWWWWPBB",
     "--BBWWWWBB--", "---BBBBBB---", "-----BB-----", "-----BB-----", "---BB--BB---",
     "--BB----BB--", "--BB----BB--", "--WW----BB--", "WWWW----WW--", "--------WWWW"},
};
constexpr int kTop = 1 + 2 * 3;  // pixel row of block row 3

}  // namespace

void BuildVisorEnemySprites() {
  static Canvas pictures[3];
  for (int f = 0; f < 3; ++f) {
    ClearCanvas(pictures[f], 48, 37);
    PaintCellGrid(pictures[f], {kVisor[f], 12, kRows, 4, 2, kVisorInks, 3, 0, kTop});
  }
  const int frameToPicture[3] = {0, 1, 2};
  PlotFlatColourSet(SPR_ENEMY_VISOR, pictures, frameToPicture);
}

}  // namespace wimbolt
