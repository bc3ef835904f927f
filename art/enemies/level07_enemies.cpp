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

EnemyFrames PaintBallFacePictures() {
  static const char* const* const kViews[2] = {kFront, kTurnedLeft};
  EnemyFrames p =
      PaintEnemyFrames(kViews, 2, {nullptr, 12, 18, 4, 2, kBallFaceLegend, 3}, 48, 36);
  MirrorCanvas(p.picture[1], p.picture[2]);
  return p;
}

}  // namespace

void BuildBallFaceEnemySprites() {
  const EnemyFrames pictures = PaintBallFacePictures();
  PlotBodyColourSet(SPR_ENEMY_BALLFACE, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
