// The royal-blue floors of levels 2 and 17 and the short brown and green pieces.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

// Opens with tile columns 6..16 and 0..2, then runs on from column 0 at x 14.
const WallSprite kBlueWall[] = {
    {SPR_WALL_ROYAL_225, 225, &kRoyalWallRamp, {{0, kWallTile, 6}, {14, kWallTile, 0}}},
};

const WallSprite kBrownWall50[] = {
    {SPR_WALL_BROWN_50, 50, &kBrownWallRamp, {{0, kWallTile, 4}}},
};

const WallSprite kShortGreenWalls[] = {
    {SPR_WALL_GREEN_19, 19, &kGreenWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_GREEN_90, 90, &kGreenWallRamp, {{0, kWallTile, 0}}},
};

}  // namespace

void BuildBlueWallSprite() { BuildWallSegments(kBlueWall); }
void BuildBrownWall50Sprite() { BuildWallSegments(kBrownWall50); }
void BuildShortGreenWallSprites() { BuildWallSegments(kShortGreenWalls); }

}  // namespace wimbolt
