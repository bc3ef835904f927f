// The chomper of level 1: a grinning face with arched brows, two eyes, teeth
// and a tongue, whose jaw opens in three steps. Five body colours share one
// set of pictures drawn in 2 x 2 cells. The last row of the wide-open chin
// sits centred in the green, violet and pink chompers and 2 pixels to the left
// in the yellow and grey ones.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr GridLegend kChomperLegend[] = {
    {'B', kEnemyYellow}, {'O', kEnemyWhite}, {'R', kEnemyBrown}};

const char* const kJawShut[] = {
    "......RRRR....RRRR......",
    "....RR....RRRR....RR....",
    "......OOOO....OOOO......",
    "BB....OOOO....OOOO....BB",
    "BB....OORR....RROO....BB",
    "BBBBBBOORR....RROOBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBB",
    "BB..OOOO........OOOO..BB",
    "BB..OOOO........OOOO..BB",
    "BBBB..OO........OO..BBBB",
    "BBBBBBBB..RRRR..BBBBBBBB",
    "..BBBBBBBBRRRRBBBBBBBB..",
    "....BBBBBBBBBBBBBBBB....",
    "........BBBBBBBB........",
};

const char* const kJawHalfOpen[] = {
    "......RRRR....RRRR......",
    "....RR....RRRR....RR....",
    "........................",
    "......OOOO....OOOO......",
    "BB....OOOO....OOOO....BB",
    "BB....OORR....RROO....BB",
    "BBBBBBOORR....RROOBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBB",
    "BB..OOOO........OOOO..BB",
    "BB..OOOO........OOOO..BB",
    "BB....OO........OO....BB",
    "BB........RRRR........BB",
    "BBBB......RRRR......BBBB",
    "BBBB....OO....OO....BBBB",
    "..BBBBOOOO....OOOOBBBB..",
    "..BBBBOOOOBBBBOOOOBBBB..",
    "....BBBBBBBBBBBBBBBB....",
    "........BBBBBBBB........",
};

// The wide-open jaw down to the chin's last row, which follows separately.
const char* const kJawWideOpen[] = {
    "......RRRR....RRRR......",
    "....RR....RRRR....RR....",
    "........................",
    "........................",
    "......OOOO....OOOO......",
    "BB....OOOO....OOOO....BB",
    "BB....OORR....RROO....BB",
    "BBBBBBOORR....RROOBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBB",
    "BB..OOOO........OOOO..BB",
    "BB..OOOO........OOOO..BB",
    "BB....OO........OO....BB",
    "BB....................BB",
    "BB........RRRR........BB",
    "BB......RRRRRRRR......BB",
    "BBBB......RRRR......BBBB",
    "BBBB....OO....OO....BBBB",
    "..BBBBOOOO....OOOOBBBB..",
    "..BBBBOOOO....OOOOBBBB..",
    "....BBBBBBBBBBBBBBBB....",
};
const char* const kChinCentred[] = {"......BBBBBBBBBBBB......"};
const char* const kChinLeft[] = {".....BBBBBBBBBBBB......."};

constexpr int kWideOpenChinY = 40;

struct ChomperPictures {
  // Jaw shut, half open, wide open with a centred chin, wide open with the
  // chin 2 pixels to the left.
  Canvas picture[4];
};

CellGrid ChomperGrid(const char* const* rows, int rowCount, int originY = 0) {
  return {rows, 24, rowCount, 2, 2, kChomperLegend, 3, 0, originY};
}

ChomperPictures PaintChomperPictures() {
  ChomperPictures p;
  const CellGrid grids[4] = {ChomperGrid(kJawShut, 14), ChomperGrid(kJawHalfOpen, 18),
                             ChomperGrid(kJawWideOpen, 20), ChomperGrid(kJawWideOpen, 20)};
  const int heights[4] = {28, 36, 42, 42};
  for (int i = 0; i < 4; ++i) PaintGridPictures(&p.picture[i], &grids[i], 1, 48, heights[i]);
  PaintCellGrid(p.picture[2], ChomperGrid(kChinCentred, 1, kWideOpenChinY));
  PaintCellGrid(p.picture[3], ChomperGrid(kChinLeft, 1, kWideOpenChinY));
  return p;
}

void BuildChomperSet(int first, uint32_t body, bool chinLeft) {
  static const ChomperPictures pictures = PaintChomperPictures();
  const int frames[3] = {0, 1, chinLeft ? 3 : 2};
  PlotBodyColourSet(first, pictures.picture, frames, kEnemyYellow, &body, 1);
}

}  // namespace

void BuildGreenChomperSprites() { BuildChomperSet(SPR_ENEMY_CHOMPER_GREEN, kEnemyGreen, false); }
void BuildVioletChomperSprites() {
  BuildChomperSet(SPR_ENEMY_CHOMPER_VIOLET, kEnemyViolet, false);
}
void BuildPinkChomperSprites() { BuildChomperSet(SPR_ENEMY_CHOMPER_PINK, kEnemyPink, false); }
void BuildYellowChomperSprites() {
  BuildChomperSet(SPR_ENEMY_CHOMPER_YELLOW, kEnemyYellow, true);
}
void BuildGreyChomperSprites() { BuildChomperSet(SPR_ENEMY_CHOMPER_GREY, kEnemyGrey, true); }

}  // namespace wimbolt
