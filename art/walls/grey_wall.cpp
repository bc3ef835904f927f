// The grey stone walls of level 16.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kGreyWalls[] = {
    // The tile starts afresh after its column 6 at x 210.
    {SPR_WALL_GREY_390, 390, &kGreyWallRamp, {{0, kWallTile, 0}, {211, kWallTile, 0}}},
    {SPR_WALL_GREY_211, 211, &kGreyWallRamp, {{0, kWallTile, 0}}},
};

}  // namespace

void BuildGreyWallSprites() { BuildWallSegments(kGreyWalls); }

}  // namespace wimbolt
