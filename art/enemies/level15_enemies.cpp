// Level 15's smileys: a disc-shaped head with two big eyes, a nose and a
// smile on two thin legs with white shoes, drawn on 2 x 2 cells. The pupils
// are holes: whatever lies behind the smiley shows through them.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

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

const GridLegend kLegend[] = {{'B', kEnemyViolet}, {'W', kEnemyWhite}, {'N', kEnemyBrown}};

}  // namespace

void BuildSmileyEnemySprites() {
  static const char* const* const kMaps[3] = {kStepLeft, kBothDown, kStepRight};
  static const EnemyFrames pictures =
      PaintEnemyFrames(kMaps, 3, {nullptr, 24, 21, 2, 2, kLegend, 3}, 48, 42);
  PlotBodyColourSet(SPR_ENEMY_SMILEY, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
