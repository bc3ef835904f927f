// Level 12's enemies: a small strongman who flexes both arms and steps from
// foot to foot. Cells of 4 x 2 pixels from x 2; the picture is symmetric
// about its middle but for the feet. The body from the upper arms down to
// the tops of the legs is one grid, dipped a cell row in the middle frame.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

// N brown (fists, peak of the head, shoulder bar, torso, legs), V the
// enemy's colour (arms and face), W white (shoes).
const GridLegend kStrongmanInks[] = {
    {'N', kEnemyBrown}, {'V', kEnemyViolet}, {'W', kEnemyWhite}};

constexpr int kColumns = 11;
constexpr int kLeft = 2;

// Cell rows 9 to 16 of the flexing frames: forearms, the widest step of the
// peak, upper arms and face, shoulder bar, hollow torso, tops of the legs.
const char* const kBody[] = {
    "V..NNNNN..V",
    "VV.VVVVV.VV",
    "VVV.VVV.VVV",
    "VVV..V..VVV",
    ".NNNNNNNNN.",
    "..NN...NN..",
    "....NNN....",
    "....N.N....",
};

// Arms flexed, from cell row 4: fists with thumbs towards the head on the
// bar the forearm bends into.
const char* const kFlexed[] = {
    ".NN.....NN.",
    ".NNN...NNN.",
    ".NN.....NN.",
    "VVV..N..VVV",
    "V...NNN...V",
};
// Arms straight up, from cell row 5: fists at the top outer corners.
const char* const kStraight[] = {
    "NN.......NN",
    "NN.......NN",
    "V.........V",
    "V....N....V",
    "V...NNN...V",
};
// Arms flexed further in, from cell row 4: the bend a row lower and the
// forearm rising again towards the head, the fist turned inward.
const char* const kCurled[] = {
    "..NN...NN..",
    ".NNN...NNN.",
    "..VV...VV..",
    "..V..N..V..",
    "VVV.NNN.VVV",
};

// Feet from cell row 17: the left shoe raised; both shoes down.
const char* const kLeftRaised[] = {
    "....W.N....",
    "..WWW.W....",
    "......WWW..",
};
const char* const kBothDown[] = {
    "....W.W....",
    "..WWW.WWW..",
};

void Paint(Canvas& canvas, const char* const* rows, int rowCount, int firstRow) {
  PaintCellGrid(canvas, {rows, kColumns, rowCount, 4, 2, kStrongmanInks, 3, kLeft, firstRow * 2});
}

EnemyFrames PaintStrongmanPictures() {
  EnemyFrames p;
  Canvas* pictures = p.picture;
  for (int f = 0; f < 3; ++f) ClearCanvas(pictures[f], 48, 40);
  Paint(pictures[0], kFlexed, 5, 4);
  Paint(pictures[0], kBody, 8, 9);
  Paint(pictures[0], kLeftRaised, 3, 17);
  Paint(pictures[1], kStraight, 5, 5);
  Paint(pictures[1], kBody, 8, 10);
  Paint(pictures[1], kBothDown, 2, 18);
  Paint(pictures[2], kCurled, 5, 4);
  Paint(pictures[2], kBody, 8, 9);
  MirrorCanvasRows(pictures[0], pictures[2], 34, 39);  // the right shoe raised
  return p;
}

}  // namespace

void BuildStrongmanEnemySprites() {
  const EnemyFrames pictures = PaintStrongmanPictures();
  PlotBodyColourSet(SPR_ENEMY_STRONGMAN, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
