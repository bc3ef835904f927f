// The plum stone walls of level 8.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kPlumWalls[] = {
    {SPR_WALL_PLUM_109, 109, &kPlumWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_PLUM_53, 53, &kPlumWallRamp, {{0, kWallTile, 0}}},
    // The 109-column piece twice, then its first 64 columns.
    {SPR_WALL_PLUM_282, 282, &kPlumWallRamp,
     {{0, kWallTile, 0}, {109, kWallTile, 0}, {218, kWallTile, 0}}},
};

}  // namespace

void BuildPlumWallSprites() { BuildWallSegments(kPlumWalls); }

}  // namespace wimbolt
