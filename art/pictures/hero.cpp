// Wimbolt himself: four walking frames facing right, their mirror images
// facing left, one climbing picture per facing, and the two empty pick-up
// boxes. Every hero picture is made of 4 x 2 pixel blocks in three inks.
#include "art/builders.h"
#include "art/common/cell_grid.h"

namespace wimbolt {

namespace {

const GridInk kHeroInks[] = {
    {'W', 255, 255, 255},  // cap, sleeves, shoes
    {'S', 193, 129, 120},  // face, neck, hands
    {'B', 146, 74, 64},    // moustache, collar, coat, legs
};
constexpr int kHeroInkCount = 3;

// Cap, face with the eye left open, moustache, neck and collar: the same in
// every frame, facing right, block columns 3 to 10.
#define WIMBOLT_HERO_HEAD \
    "....WWWW....", \
    "...WWWWWWWW.", \
    "...SSSSS....", \
    "...SSS.SS...", \
    "...SSSSBB...", \
    "...SSSSS....", \
    "....SSS.....", \
    "...BBBBB....",

// Walking frames, facing right, 12 x 21 blocks.
const char* const kWalk[4][21] = {
    {// long stride, near arm reaching forward, rear foot kicked up
     WIMBOLT_HERO_HEAD
    "...BWWWB....",
    "...BWWWB....",
    "..WBWWWWWWSS",
    ".WWBWWWWWWSS",
    "WW.BBBBB....",
    "SS.BBBBB....",
    "SSBBBBBB....",
    "...BBBBB....",
    "..BB..BB....",
    ".BB...BB....",
    "WW....BB....",
    "W.....WWW...",
    "......WWWWW.",
    },
    {// near arm lowered across the chest, rear foot lifting
     WIMBOLT_HERO_HEAD
    "...BWWWB....",
    "...BWWWB....",
    "..WBWWWW....",
    "..WBBWWWW...",
    "..WBBBWWWSS.",
    "..WBBBBWWSS.",
    "...BBBBB....",
    "...BBBBB....",
    "...BB.BB....",
    "..BB..BBB...",
    ".BB..BB.....",
    "WW...WW.....",
    "....WWWW....",
    },
    {// passing pose, legs apart, front shoe lifted
     WIMBOLT_HERO_HEAD
    "...BWWWB....",
    "...BWWWB....",
    "...BWWWB....",
    "...BWWWW....",
    "...BBWWWW...",
    "...BBBWWSS..",
    "...BBBBBSS..",
    "...BBBBB....",
    "...BB.B.....",
    "...BB.B.....",
    "...BB.B.....",
    "...BB.WWW...",
    "...WWWW.....",
    },
    {// stride on the other side, near arm swung back
     WIMBOLT_HERO_HEAD
    "...BWWWB....",
    "...WWWBB....",
    "...WWWBBWWSS",
    "..WWBBBBWWSS",
    "..WWBBBB....",
    "..SSBBBB....",
    "..SSBBBB....",
    "..BBBBBB....",
    "...BB..BB...",
    "..BB...BBB..",
    "..BB....BB..",
    "..WW....WWW.",
    "..WWW...WWW.",
    },
};
#undef WIMBOLT_HERO_HEAD

// In frame 4 the block column over pixel columns 8 to 11 is only three pixels
// wide along the figure's back: pixel column 8 stays empty.
constexpr int kFrame4NarrowColumn = 8;

// The climbing picture, facing right, 9 x 17 blocks: the walking head's block
// columns 3 to 11, then the arm reaching for a rung and one bent leg.
const char* const kClimb[17] = {
    ".WWWW....",
    "WWWWWWWW.",
    "SSSSS....",
    "SSS.SS...",
    "SSSSBB...",
    "SSSSS....",
    ".SSS.....",
    "BBBBB....",
    "BWWWB....",
    "BWWWWWWS.",
    "BWWWWWWSS",
    "BBWWBBB..",
    "BBBBBB...",
    "BBBBBB...",
    ".BBBBBBBW",
    ".....BBBW",
    "......BWW",
};

}  // namespace

void BuildPickupBoxSprite() {
  NewSprite(SPR_PICKUP_BOX, 36, 51);
  BeginDrawing(SpriteDrawTarget(SPR_PICKUP_BOX));
  EndDrawing();
}

void BuildSpareBoxSprite() {
  NewSprite(SPR_SPARE_BOX, 36, 51);
  BeginDrawing(SpriteDrawTarget(SPR_SPARE_BOX));
  EndDrawing();
}

void BuildHeroSprites() {
  for (int facing = 0; facing < 2; ++facing)
    for (int frame = 0; frame < 4; ++frame) {
      const int first = facing == 0 ? SPR_HERO_WALK_RIGHT : SPR_HERO_WALK_LEFT;
      BuildCellGridSprite(first + frame, 48, 42, kWalk[frame], 4, 2, kHeroInks, kHeroInkCount,
                          facing == 1, frame == 3 ? kFrame4NarrowColumn : -1);
    }
  BuildCellGridSprite(SPR_HERO_CLIMB_RIGHT, 36, 34, kClimb, 4, 2, kHeroInks, kHeroInkCount);
  BuildCellGridSprite(SPR_HERO_CLIMB_LEFT, 36, 34, kClimb, 4, 2, kHeroInks, kHeroInkCount, true);
}

}  // namespace wimbolt
