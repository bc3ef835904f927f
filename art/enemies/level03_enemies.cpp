// The stalk-eye of level 3: a wide rounded body lined in white around a
// see-through middle with a brown T of a mouth, two eyes on stalks with brown
// brows, and two brown legs. Drawn in 4 x 2 blocks from x 2; the eyes rise on
// longer stalks from frame to frame, and in the middle frame the lining swells
// and the legs spread. Level 3's enemies run pink, violet, yellow, green, grey.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr GridLegend kStalkEyeLegend[] = {
    {'V', kEnemyPink}, {'W', kEnemyWhite}, {'B', kEnemyBrown}};

// Brows, eyes and stalks above the body, block rows 0 to 8.
const char* const kEyesLow[] = {
    "...........", "...B...B...", "..B.B.B.B..", "...........", "..VVV.VVV..",
    "..V.V.V.V..", "..V.V.V.V..", "...V...V...", "...V...V...",
};
const char* const kEyesMiddle[] = {
    "...........", "...B...B...", "..B.B.B.B..", "..VVV.VVV..", "..V.V.V.V..",
    "..V.V.V.V..", "...V...V...", "...V...V...", "...V...V...",
};
const char* const kEyesHigh[] = {
    "...B...B...", "..B.B.B.B..", "..VVV.VVV..", "..V.V.V.V..", "..V.V.V.V..",
    "...V...V...", "...V...V...", "...V...V...", "...V...V...",
};
// The body with its lining, mouth and legs, block rows 9 to 20: plain in
// the outer frames, swollen with the legs spread in the middle one.
const char* const kPlainBody[] = {
    "...VVVVV...", "..VVWWWVV..", ".VWW...WWV.", ".VW.....WV.", "VWW.....WWV", "VW.......WV",
    "VW..BBB..WV", ".V...B...V.", ".VWWWWWWWV.", "..VVVVVVV..", "...B...B...", ".BBB...BBB.",
};
const char* const kSwollenBody[] = {
    "...VVVVV...", "..VVWWWVV..", ".VWWWWWWWV.", ".VWW...WWV.", "VWWW...WWWV", "VWW.....WWV",
    "VWW.BBB.WWV", ".VW..B..WV.", ".VWWWWWWWV.", "..VVVVVVV..", "..B.....B..", "BBB.....BBB",
};

constexpr int kBodyY = 18;

CellGrid StalkEyeGrid(const char* const* rows, int rowCount, int originY) {
  return {rows, 11, rowCount, 4, 2, kStalkEyeLegend, 3, 2, originY};
}

EnemyFrames PaintStalkEyePictures() {
  const char* const* const tops[3] = {kEyesLow, kEyesMiddle, kEyesHigh};
  const char* const* const bodies[3] = {kPlainBody, kSwollenBody, kPlainBody};
  EnemyFrames p;
  for (int f = 0; f < 3; ++f) {
    ClearCanvas(p.picture[f], 48, 42);
    PaintCellGrid(p.picture[f], StalkEyeGrid(tops[f], 9, 0));
    PaintCellGrid(p.picture[f], StalkEyeGrid(bodies[f], 12, kBodyY));
  }
  return p;
}

constexpr uint32_t kStalkEyeBodies[5] = {kEnemyPink, kEnemyViolet, kEnemyYellow, kEnemyGreen,
                                         kEnemyGrey};

}  // namespace

void BuildStalkEyeEnemySprites() {
  const EnemyFrames pictures = PaintStalkEyePictures();
  PlotBodyColourSet(SPR_ENEMY_STALKEYE, pictures.picture, kFramesInOrder, kEnemyPink,
                    kStalkEyeBodies, 5);
}

}  // namespace wimbolt
