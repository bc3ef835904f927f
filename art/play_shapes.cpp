// The shapes every level draws or tests: the ladder, the apple, the star, the
// empty enemy hit boxes; and the small marks of the title and loading screens.
#include "art/builders.h"
#include "art/cell_grid.h"

namespace wimbolt {

namespace {

// One period of the ladder, 31 rows: two rails with a rung-filled hollow
// between them, a hook-shaped peg on the left under each rung and one on the
// right on top of each rung.
const char* const kLadderPeriod[31] = {
    "####.........#################...........",  // 0-3: left post; rails and rung
    "####.........#################...........",
    "####.........#################...........",
    "####.........#################...........",
    "#################.........####...........",  // 4-5: left arm joins the left rail
    "#################.........####...........",
    ".............####.........####...........",  // 6-7: rails only
    ".............####.........####...........",
    ".............####.........####.......####",  // 8-11: right post
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............############################",  // 12-13: rung, right arm and post
    ".............############################",
    ".............#################...........",  // 14: rung
    "####.........#################...........",  // 15-18: left post; rung
    "####.........#################...........",
    "####.........#################...........",
    "####.........#################...........",
    "#################.........####...........",  // 19-20: left arm
    "#################.........####...........",
    ".............####.........####...........",  // 21-22: rails only
    ".............####.........####...........",
    ".............####.........####.......####",  // 23-26: right post
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............####.........####.......####",
    ".............############################",  // 27-28: rung, right arm and post
    ".............############################",
    ".............#################...........",  // 29-30: rung
    ".............#################...........",
};
const GridInk kLadderInk[] = {{'#', 72, 58, 170}};

// The title emblem: a blue open C with a blue and a red bar level with its
// mouth. a, b body blues; c the cut ends of the arms; d, e, f dark edge
// blues; 1-6 edge blues; r the red bar, s, t, u the last pixel of its rows.
const char* const kEmblem[17] = {
    "....daaaaac.......",
    "...1aaaaaac.......",
    "..1aaaaaaac.......",
    ".1aaaaaaaac.......",
    ".2aaa6............",
    "2aaaa......bbbbbbb",
    "2aaa.......bbbbbb.",
    "3aaa.......bbbbb..",
    "3aaa..............",
    "3aaa.......rrrrs..",
    "4aaa.......rrrrrt.",
    "4aaa6......rrrrrru",
    ".4bbb6....f.......",
    ".5bbbbbbbbc.......",
    "..5bbbbbbbc.......",
    "...5baaaaac.......",
    "....eaaaaac.......",
};
const GridInk kEmblemInks[] = {
    {'a', 0, 92, 230},  {'b', 0, 92, 229},  {'c', 0, 103, 255}, {'d', 0, 45, 107},
    {'e', 0, 59, 135},  {'f', 0, 39, 91},   {'1', 0, 92, 233},  {'2', 0, 93, 233},
    {'3', 0, 93, 234},  {'4', 0, 94, 234},  {'5', 0, 94, 235},  {'6', 0, 95, 235},
    {'r', 255, 41, 51}, {'s', 255, 42, 52}, {'t', 254, 44, 55}, {'u', 250, 41, 54},
};

constexpr int kHitBoxHeights[7] = {42, 36, 41, 38, 30, 37, 32};

void BuildEmptySprite(int number, int width, int height) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  EndDrawing();
}

}  // namespace

void BuildLadderSprite() {
  const char* rows[93];
  for (int y = 0; y < 93; ++y) rows[y] = kLadderPeriod[y % 31];
  BuildCellGridSprite(SPR_LADDER, 41, 93, rows, 1, 1, kLadderInk, 1);
}

void BuildBackFigureSprite() { BuildPlaceholderSprites(5); }
void BuildBackFigureMirrorSprite() { BuildPlaceholderSprites(6); }
void BuildAppleSprite() { BuildPlaceholderSprites(8); }
void BuildStarItemSprite() { BuildPlaceholderSprites(9); }

void BuildHitBoxAndIconSprites() {
  for (int i = 0; i < 7; ++i) BuildEmptySprite(SPR_ENEMY_HITBOX + i, 48, kHitBoxHeights[i]);
  BuildCellGridSprite(SPR_TITLE_EMBLEM, 18, 17, kEmblem, 1, 1, kEmblemInks, 16);
  BuildPlaceholderSprite(72, SPR_C_BADGE);
  BuildPlaceholderSprite(72, SPR_LOADING_CAPTION);
  // The comet dot takes the drawing's front colour, white; screens tint it.
  NewSprite(SPR_COMET_DOT, 1, 1);
  BeginDrawing(SpriteDrawTarget(SPR_COMET_DOT));
  PlotPixel(0, 0);
  EndDrawing();
}

}  // namespace wimbolt
