// The crab of level 5, seen from the front: a diamond body with a rust mouth,
// two eyes with rust pupils and white caps on stalks, and three legs on each
// side, all fanning out from the lower edges of the diamond: a short raised
// claw, a long leg out to the side and down, and a bent inner leg. Drawn in
// 4 x 2 cells. The crab rises from frame to frame: the eyes climb on longer
// stalks, the inner legs draw up to a closed loop in the middle frame and
// spread again in the last.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr uint32_t kCrabRust = Ink(174, 81, 68);

constexpr GridLegend kCrabLegend[] = {
    {'B', kEnemyViolet}, {'R', kCrabRust}, {'W', kEnemyWhite}};

const char* const kCrouched[] = {
    "............", "............", "..W......W..", ".W.W....W.W.", "..B......B..",
    ".BRB....BRB.", ".BRB....BRB.", "..B......B..", "..B......B..", "...B.BB.B...",
    "B...BBBB...B", ".B.BBRRBB.B.", "..B.BBBB.B..", "...B.BB.B...", "..B.B..B.B..",
    ".B..B..B..B.", "B..B....B..B", "B..B....B..B", ".B..B..B..B.",
};
const char* const kRising[] = {
    "............", ".W........W.", "W.W......W.W", ".B........B.", "BRB......BRB",
    "BRB......BRB", ".B........B.", ".B........B.", "..BB.BB.BB..", "B...BBBB...B",
    ".B.BBRRBB.B.", "..B.BBBB.B..", "...B.BB.B...", "..B.B..B.B..", ".B.B....B.B.",
    "B..B....B..B", "B...B..B...B", "B....BB....B", "B..........B",
};
const char* const kRisen[] = {
    ".W........W.", "W.W......W.W", ".B........B.", "BRB......BRB", "BRB......BRB",
    ".B........B.", ".B........B.", ".B........B.", "..BB.BB.BB..", "B...BBBB...B",
    ".B.BBRRBB.B.", "..B.BBBB.B..", "...B.BB.B...", "..B.B..B.B..", ".B.B....B.B.",
    "B.B......B.B", "B.B......B.B", "B..B....B..B", "B..B....B..B",
};

}  // namespace

void BuildCrabEnemySprites() {
  static const char* const* const kFrames[3] = {kCrouched, kRising, kRisen};
  static const EnemyFrames pictures =
      PaintEnemyFrames(kFrames, 3, {nullptr, 12, 19, 4, 2, kCrabLegend, 3}, 48, 38);
  PlotBodyColourSet(SPR_ENEMY_CRAB, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
