// The goggle bot of level 8: a knob, a goggle-shaped ring with upright brown
// lens bars behind see-through gaps, a neck, hips and two legs on white feet.
// Drawn in 4 x 2 cells. The legs stand further apart from frame to frame
// while the lens bars sweep to the right.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr GridLegend kGoggleBotLegend[] = {
    {'B', kEnemyViolet}, {'L', kEnemyBrown}, {'F', kEnemyWhite}};

const char* const kNarrowStance[] = {
    "............", "............", "............", ".....BB.....", "..BBBBBBBB..",
    ".BLL...LL.B.", "B.LL...LL..B", "B.LL...LL..B", "B.LL...LL..B", ".BLL...LL.B.",
    "..BBBBBBBB..", ".....BB.....", ".....BB.....", "....BBBB....", "...BB..BB...",
    "...BB..BB...", "...BB..BB...", "...FF..FF...",
};
const char* const kMiddleStance[] = {
    "............", "............", "............", ".....BB.....", "..BBBBBBBB..",
    ".B..LL...LB.", "B...LL...LLB", "B...LL...LLB", "B...LL...LLB", ".B..LL...LB.",
    "..BBBBBBBB..", ".....BB.....", ".....BB.....", "...BB..BB...", "..BB....BB..",
    "..BB....BB..", "..BB....BB..", "..FF....FF..",
};
const char* const kWideStance[] = {
    "............", "............", "............", ".....BB.....", "..BBBBBBBB..",
    ".B...LL...B.", "BL...LL...LB", "BL...LL...LB", "BL...LL...LB", ".B...LL...B.",
    "..BBBBBBBB..", ".....BB.....", ".....BB.....", "...BB..BB...", ".BB......BB.",
    ".BB......BB.", ".BB......BB.", ".FF......FF.",
};

}  // namespace

void BuildGoggleBotEnemySprites() {
  static const char* const* const kFrames[3] = {kNarrowStance, kMiddleStance, kWideStance};
  static const EnemyFrames pictures =
      PaintEnemyFrames(kFrames, 3, {nullptr, 12, 18, 4, 2, kGoggleBotLegend, 3}, 48, 36);
  PlotBodyColourSet(SPR_ENEMY_GOGGLEBOT, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
