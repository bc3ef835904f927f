// Level 16's pistons: a stepped inverted V in the enemy's colour with a white
// rod through its apex. The body rises over the three frames while its feet
// stay on the ground, and the rod rises with it and reaches further out.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

// The strips of the left half, each 4 columns wide, with their first and last
// rows per frame; the rod (columns 22-25) is white, the rest is body. The
// right half is the left one mirrored.
struct Strip {
  int left;
  int rows[3][2];
};
constexpr Strip kStrips[] = {
    {22, {{10, 38}, {6, 36}, {3, 34}}},   // rod
    {18, {{17, 20}, {15, 18}, {13, 16}}},  // apex
    {14, {{21, 28}, {19, 26}, {17, 24}}},  // upper leg
    {10, {{29, 34}, {27, 32}, {25, 30}}},  // middle leg
    {6, {{35, 38}, {33, 38}, {31, 38}}},   // lower leg
    {2, {{37, 38}, {37, 38}, {37, 38}}},   // foot
};

EnemyFrames PaintPistonPictures() {
  EnemyFrames p;
  for (int f = 0; f < 3; ++f) {
    Canvas& c = p.picture[f];
    ClearCanvas(c, 48, 39);
    for (const Strip& s : kStrips)
      PaintBox(c, s.left, s.rows[f][0], s.left + 3, s.rows[f][1],
               s.left == 22 ? kEnemyWhite : kEnemyViolet);
    MirrorLeftHalf(c);
  }
  return p;
}

}  // namespace

void BuildPistonEnemySprites() {
  const EnemyFrames pictures = PaintPistonPictures();
  PlotBodyColourSet(SPR_ENEMY_PISTON, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
