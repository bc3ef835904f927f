// The ball face of level 7: a round face with big eyes, a nose and a grin, in
// three views: front, turned to the viewer's left, and turned to the right,
// which is the left view mirrored. Drawn in 4 x 2 cells; the pupils are
// see-through cells inside the eyes.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr GridLegend kBallFaceLegend[] = {
    {'B', kEnemyViolet}, {'W', kEnemyWhite}, {'M', kEnemyBrown}};

const char* const kFront[] = {
    "....BBBB....", "...BBBBBB...", "..BBBBBBBB..", "..BBBBBBBB..", ".BWWBBBBWWB.",
    ".BWWBBBBWWB.", ".BW.BBBB.WB.", "BBW.BBBB.WBB", "BBBBBBBBBBBB", "BBBBBMMBBBBB",
    "BBBBBMMBBBBB", ".BMMBBBBMMB.", ".BBMMBBMMBB.", ".BBMMBBMMBB.", "..BBMMMMBB..",
    "..BBBMMBBB..", "...BBBBBB...", "....BBBB....",
};
const char* const kTurnedLeft[] = {
    "....BBBB....", "...BBBBBB...", "..BBBBBBBB..", "..BBBBBBBB..", ".BBBBWWBBBB.",
    ".BBBBWWBBBB.", ".BBBB.WBBBB.", "BBBBB.WBBBBB", "BBBBBBBBBBBB", "BBMMBBBBBBBB",
    "BBMMBBBBBBBB", ".BBBBMMBBBB.", ".BBBMMBBBBB.", ".BBBMMBBBBB.", "..BMMBBBBB..",
    "..MMBBBBBB..", "...BBBBBB...", "....BBBB....",
};

struct BallFacePictures {
  Canvas view[3];
};

BallFacePictures PaintBallFacePictures() {
  BallFacePictures p;
  const CellGrid grids[2] = {{kFront, 12, 18, 4, 2, kBallFaceLegend, 3},
                             {kTurnedLeft, 12, 18, 4, 2, kBallFaceLegend, 3}};
  PaintGridPictures(p.view, grids, 2, 48, 36);
  MirrorCanvas(p.view[1], p.view[2]);
  return p;
}

}  // namespace

void BuildBallFaceEnemySprites() {
  static const BallFacePictures pictures = PaintBallFacePictures();
  const int views[3] = {0, 1, 2};
  PlotBodyColourSet(SPR_ENEMY_BALLFACE, pictures.view, views, kEnemyViolet, kUsualEnemyBodies,
                    5);
}

}  // namespace wimbolt
