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

const char* const kEyesLow[] = {
    "...........", "...B...B...", "..B.B.B.B..", "...........", "..VVV.VVV..",
    "..V.V.V.V..", "..V.V.V.V..", "...V...V...", "...V...V...", "...VVVVV...",
    "..VVWWWVV..", ".VWW...WWV.", ".VW.....WV.", "VWW.....WWV", "VW.......WV",
    "VW..BBB..WV", ".V...B...V.", ".VWWWWWWWV.", "..VVVVVVV..", "...B...B...",
    ".BBB...BBB.",
};
const char* const kEyesMiddle[] = {
    "...........", "...B...B...", "..B.B.B.B..", "..VVV.VVV..", "..V.V.V.V..",
    "..V.V.V.V..", "...V...V...", "...V...V...", "...V...V...", "...VVVVV...",
    "..VVWWWVV..", ".VWWWWWWWV.", ".VWW...WWV.", "VWWW...WWWV", "VWW.....WWV",
    "VWW.BBB.WWV", ".VW..B..WV.", ".VWWWWWWWV.", "..VVVVVVV..", "..B.....B..",
    "BBB.....BBB",
};
const char* const kEyesHigh[] = {
    "...B...B...", "..B.B.B.B..", "..VVV.VVV..", "..V.V.V.V..", "..V.V.V.V..",
    "...V...V...", "...V...V...", "...V...V...", "...V...V...", "...VVVVV...",
    "..VVWWWVV..", ".VWW...WWV.", ".VW.....WV.", "VWW.....WWV", "VW.......WV",
    "VW..BBB..WV", ".V...B...V.", ".VWWWWWWWV.", "..VVVVVVV..", "...B...B...",
    ".BBB...BBB.",
};

struct StalkEyePictures {
  Canvas frame[3];
};

StalkEyePictures PaintStalkEyePictures() {
  StalkEyePictures p;
  const CellGrid grids[3] = {{kEyesLow, 11, 21, 4, 2, kStalkEyeLegend, 3, 2, 0},
                             {kEyesMiddle, 11, 21, 4, 2, kStalkEyeLegend, 3, 2, 0},
                             {kEyesHigh, 11, 21, 4, 2, kStalkEyeLegend, 3, 2, 0}};
  PaintGridPictures(p.frame, grids, 3, 48, 42);
  return p;
}

constexpr uint32_t kStalkEyeBodies[5] = {kEnemyPink, kEnemyViolet, kEnemyYellow, kEnemyGreen,
                                         kEnemyGrey};

}  // namespace

void BuildStalkEyeEnemySprites() {
  static const StalkEyePictures pictures = PaintStalkEyePictures();
  const int frames[3] = {0, 1, 2};
  PlotBodyColourSet(SPR_ENEMY_STALKEYE, pictures.frame, frames, kEnemyPink, kStalkEyeBodies, 5);
}

}  // namespace wimbolt
