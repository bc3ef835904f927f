// Level 15's smileys: a disc-shaped head with two big eyes, a nose and a
// smile on two thin legs with white shoes, drawn on 2 x 2 cells. The pupils
// are holes: whatever lies behind the smiley shows through them.
#include "art/builders.h"
#include "art/enemies/cell_grid.h"

namespace wimbolt {
namespace {

constexpr uint32_t kViolet = Ink(134, 122, 222);

// Frame 1: eyes looking inward, left foot down, right foot lifted.
const char* const kStepLeft[21] = {
    "---------BBBBBB---------", "-----BBBBBBBBBBBBBB-----", "---BBBBWWWWBBWWWWBBBB---",
    "-BBBBBBWW--BB--WWBBBBBB-", "-BBBBBBWW--BB--WWBBBBBB-", "-BBBBBBWWWWBBWWWWBBBBBB-",
    "-BBBBBBBBBBBBBBBBBBBBBB-", "-BBBBBBBBNNNNNNBBBBBBBB-", "-BBNNBBBBNNNNNNBBBBNNBB-",
    "-BBBBNNBBBBBBBBBBNNBBBB-", "-BBBBBBNNNNNNNNNNBBBBBB-", "---BBBBBBBBBBBBBBBBBB---",
    "-----BBBBBBBBBBBBBB-----", "---------BBBBBB---------", "---------BB--BB---------",
    "---------BB--BB---------", "---------BB--BB---------", "---------BB--BB---------",
    "---------BB--WWWW-------", "-------WWWW--WWWWWWWW---", "---WWWWWWWW-------------",
};
// Frame 2: sunk by two pixels, both feet down, eyes looking apart.
const char* const kBothDown[21] = {
    "------------------------", "---------BBBBBB---------", "-----BBBBBBBBBBBBBB-----",
    "---BBBBWWWWBBWWWWBBBB---", "-BBBBBB--WWBBWW--BBBBBB-", "-BBBBBB--WWBBWW--BBBBBB-",
    "-BBBBBBWWWWBBWWWWBBBBBB-", "-BBBBBBBBBBBBBBBBBBBBBB-", "-BBBBBBBBNNNNNNBBBBBBBB-",
    "-BBNNBBBBNNNNNNBBBBNNBB-", "-BBBBNNBBBBBBBBBBNNBBBB-", "-BBBBBBNNNNNNNNNNBBBBBB-",
    "---BBBBBBBBBBBBBBBBBB---", "-----BBBBBBBBBBBBBB-----", "---------BBBBBB---------",
    "---------BB--BB---------", "---------BB--BB---------", "---------BB--BB---------",
    "---------BB--BB---------", "-------WWWW--WWWW-------", "---WWWWWWWW--WWWWWWWW---",
};
// Frame 3: eyes looking up and apart, left foot lifted, right foot down.
const char* const kStepRight[21] = {
    "---------BBBBBB---------", "-----BBBBBBBBBBBBBB-----", "---BBBB--WWBBWW--BBBB---",
    "-BBBBBB--WWBBWW--BBBBBB-", "-BBBBBBWWWWBBWWWWBBBBBB-", "-BBBBBBWWWWBBWWWWBBBBBB-",
    "-BBBBBBBBBBBBBBBBBBBBBB-", "-BBBBBBBBNNNNNNBBBBBBBB-", "-BBNNBBBBNNNNNNBBBBNNBB-",
    "-BBBBNNBBBBBBBBBBNNBBBB-", "-BBBBBBNNNNNNNNNNBBBBBB-", "---BBBBBBBBBBBBBBBBBB---",
    "-----BBBBBBBBBBBBBB-----", "---------BBBBBB---------", "---------BB--BB---------",
    "---------BB--BB---------", "---------BB--BB---------", "---------BB--BB---------",
    "-------WWWW--BB---------", "---WWWWWWWW--WWWW-------", "-------------WWWWWWWW---",
};

const GridLegend kLegend[] = {
    {'B', kViolet}, {'W', Ink(255, 255, 255)}, {'N', Ink(146, 74, 64)}};

const uint32_t kPink[][2] = {{kViolet, Ink(193, 129, 120)}};
const uint32_t kYellow[][2] = {{kViolet, Ink(213, 223, 124)}};
const uint32_t kGreen[][2] = {{kViolet, Ink(114, 177, 75)}};
const uint32_t kGrey[][2] = {{kViolet, Ink(179, 179, 179)}};

}  // namespace

void BuildSmileyEnemySprites() {
  static Canvas pictures[3];
  const char* const* maps[3] = {kStepLeft, kBothDown, kStepRight};
  for (int f = 0; f < 3; ++f) {
    ClearCanvas(pictures[f], 48, 42);
    PaintCellGrid(pictures[f], {maps[f], 24, 21, 2, 2, kLegend, 3});
  }
  const int frames[3] = {0, 1, 2};
  const EnemyVariant variants[5] = {{nullptr, 0}, {kPink, 1}, {kYellow, 1}, {kGreen, 1}, {kGrey, 1}};
  PlotVariantSet(SPR_ENEMY_SMILEY, pictures, frames, variants, 5);
}

}  // namespace wimbolt
