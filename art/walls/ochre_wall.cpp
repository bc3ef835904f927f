// The ochre stone walls of levels 7 and 15.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kOchreWalls[] = {
    {SPR_WALL_OCHRE_199, 199, &kOchreWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_OCHRE_38, 38, &kOchreWallRamp, {{0, kWallTile, 0}}},
    // At x 199 the pattern skips tile columns 12 and 13.
    {SPR_WALL_OCHRE_289, 289, &kOchreWallRamp, {{0, kWallTile, 0}, {199, kWallTile, 14}}},
    {SPR_WALL_OCHRE_111, 111, &kOchreWallRamp, {{0, kWallTile, 0}}},
};

}  // namespace

void BuildOchreWallSprites() { BuildWallSegments(kOchreWalls); }

}  // namespace wimbolt
