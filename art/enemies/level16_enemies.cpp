// Level 16's pistons: a stepped inverted V in the enemy's colour with a white
// rod through its apex. The body rises over the three frames while its feet
// stay on the ground, and the rod rises with it and reaches further out.
#include "art/builders.h"
#include "art/enemies/derived_colours.h"

namespace wimbolt {
namespace {

constexpr uint32_t kViolet = Ink(134, 122, 222);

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

const uint32_t kPink[][2] = {{kViolet, Ink(193, 129, 120)}};
const uint32_t kYellow[][2] = {{kViolet, Ink(213, 223, 124)}};
const uint32_t kGreen[][2] = {{kViolet, Ink(114, 177, 75)}};
const uint32_t kGrey[][2] = {{kViolet, Ink(179, 179, 179)}};

}  // namespace

void BuildPistonEnemySprites() {
  static Canvas pictures[3];
  for (int f = 0; f < 3; ++f) {
    Canvas& c = pictures[f];
    ClearCanvas(c, 48, 39);
    for (const Strip& s : kStrips)
      PaintBox(c, s.left, s.rows[f][0], s.left + 3, s.rows[f][1],
               s.left == 22 ? Ink(255, 255, 255) : kViolet);
    MirrorLeftHalf(c);
  }
  const int frames[3] = {0, 1, 2};
  const EnemyVariant variants[5] = {{nullptr, 0}, {kPink, 1}, {kYellow, 1}, {kGreen, 1}, {kGrey, 1}};
  PlotVariantSet(SPR_ENEMY_PISTON, pictures, frames, variants, 5);
}

}  // namespace wimbolt
