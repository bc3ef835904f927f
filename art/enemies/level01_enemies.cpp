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

// The brows stay at the top while the rest of the face drops a cell row (2
// pixels) with each wider opening of the jaw.
const char* const kBrows[] = {
    "......RRRR....RRRR......",
    "....RR....RRRR....RR....",
};
// Eyes, cheeks, upper lip and upper teeth, the same in every frame.
const char* const kUpperFace[] = {
    "......OOOO....OOOO......",
    "BB....OOOO....OOOO....BB",
    "BB....OORR....RROO....BB",
    "BBBBBBOORR....RROOBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBB",
    "BB..OOOO........OOOO..BB",
    "BB..OOOO........OOOO..BB",
};
// The jaw shut: the tongue rests in it, closed about by the lower lip.
const char* const kJawShut[] = {
    "BBBB..OO........OO..BBBB",
    "BBBBBBBB..RRRR..BBBBBBBB",
    "..BBBBBBBBRRRRBBBBBBBB..",
    "....BBBBBBBBBBBBBBBB....",
    "........BBBBBBBB........",
};
// Half open: the tongue stands free and two lower teeth rise.
const char* const kJawHalfOpen[] = {
    "BB....OO........OO....BB",
    "BB........RRRR........BB",
    "BBBB......RRRR......BBBB",
    "BBBB....OO....OO....BBBB",
    "..BBBBOOOO....OOOOBBBB..",
    "..BBBBOOOOBBBBOOOOBBBB..",
    "....BBBBBBBBBBBBBBBB....",
    "........BBBBBBBB........",
};
// Wide open, down to the chin's last row, which follows separately.
const char* const kJawWideOpen[] = {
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

constexpr int kUpperFaceRows = 7;
constexpr int kWideOpenChinY = 40;

CellGrid ChomperGrid(const char* const* rows, int rowCount, int originY) {
  return {rows, 24, rowCount, 2, 2, kChomperLegend, 3, 0, originY};
}

// Jaw shut, half open, wide open with a centred chin, wide open with the
// chin 2 pixels to the left.
EnemyFrames PaintChomperPictures() {
  EnemyFrames p;
  const CellGrid jaws[3] = {ChomperGrid(kJawShut, 5, 0), ChomperGrid(kJawHalfOpen, 8, 0),
                            ChomperGrid(kJawWideOpen, 9, 0)};
  const int heights[3] = {28, 36, 42};
  for (int i = 0; i < 4; ++i) {
    const int f = i < 3 ? i : 2;
    const int faceY = 4 + 2 * f;
    ClearCanvas(p.picture[i], 48, heights[f]);
    PaintCellGrid(p.picture[i], ChomperGrid(kBrows, 2, 0));
    PaintCellGrid(p.picture[i], ChomperGrid(kUpperFace, kUpperFaceRows, faceY));
    CellGrid jaw = jaws[f];
    jaw.originY = faceY + 2 * kUpperFaceRows;
    PaintCellGrid(p.picture[i], jaw);
  }
  PaintCellGrid(p.picture[2], ChomperGrid(kChinCentred, 1, kWideOpenChinY));
  PaintCellGrid(p.picture[3], ChomperGrid(kChinLeft, 1, kWideOpenChinY));
  return p;
}

void BuildChomperSet(int first, uint32_t body, bool chinLeft) {
  const EnemyFrames pictures = PaintChomperPictures();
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
