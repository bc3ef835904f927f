// The blob of level 2: a rounded body with a nub on top, two white eyes with
// see-through pupils, a brown smile, white hands and two legs on white feet.
// Its three poses (short, middle, tall) are drawn in 4 x 2 cells from x 2;
// the body rises a cell per pose while the feet stay on the ground. The five
// body colours share the poses; the yellow blob shows the tall pose in its
// first frame too.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr GridLegend kBlobLegend[] = {
    {'#', kEnemyViolet}, {'o', kEnemyWhite}, {'x', kEnemyBrown}};

const char* const kShortPose[] = {
    "...........", "...........", ".....#.....", "...#####...", "..#######..",
    ".##.o#o.##.", ".##oo#oo##.", "o##oo#oo##o", "o#########o", ".##x###x##.",
    ".##x###x##.", ".###x#x###.", ".####x####.", "..#######..", "...#####...",
    "...#...#...", "..oo...oo..", "oooo...oooo",
};
const char* const kMiddlePose[] = {
    "...........", ".....#.....", "...#####...", "..#######..", ".##oo#oo##.",
    ".##oo#oo##.", "o##.o#o.##o", "o#########o", ".##x###x##.", ".##x###x##.",
    ".###x#x###.", ".####x####.", "..#######..", "...#####...", "....#.#....",
    "....#.#....", "...oo.oo...", ".oooo.oooo.",
};
const char* const kTallPose[] = {
    ".....#.....", "...#####...", "..#######..", ".##oo#oo##.", ".##oo#oo##.",
    "o##o.#.o##o", "o#########o", ".##x###x##.", ".##x###x##.", ".###x#x###.",
    ".####x####.", "..#######..", "...#####...", "...#...#...", "...#...#...",
    "...#...#...", "..oo...oo..", "oooo...oooo",
};

constexpr int kShort = 0, kMiddle = 1, kTall = 2;

void BuildBlobSet(int first, uint32_t body, bool standsTall) {
  static const char* const* const kPoses[3] = {kShortPose, kMiddlePose, kTallPose};
  static const EnemyFrames pictures =
      PaintEnemyFrames(kPoses, 3, {nullptr, 11, 18, 4, 2, kBlobLegend, 3, 2, 0}, 48, 36);
  const int frames[3] = {standsTall ? kTall : kShort, kMiddle, kTall};
  PlotBodyColourSet(first, pictures.picture, frames, kEnemyViolet, &body, 1);
}

}  // namespace

void BuildVioletBlobSprites() { BuildBlobSet(SPR_ENEMY_BLOB_VIOLET, kEnemyViolet, false); }
void BuildPinkBlobSprites() { BuildBlobSet(SPR_ENEMY_BLOB_PINK, kEnemyPink, false); }
void BuildGreenBlobSprites() { BuildBlobSet(SPR_ENEMY_BLOB_GREEN, kEnemyGreen, false); }
void BuildYellowBlobSprites() { BuildBlobSet(SPR_ENEMY_BLOB_YELLOW, kEnemyYellow, true); }
void BuildGreyBlobSprites() { BuildBlobSet(SPR_ENEMY_BLOB_GREY, kEnemyGrey, false); }

}  // namespace wimbolt
