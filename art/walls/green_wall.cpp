// The green stone walls of levels 3, 11 and 18.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kGreenWalls[] = {
    {SPR_WALL_GREEN_99, 99, &kGreenWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_GREEN_160, 160, &kGreenWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_GREEN_210, 210, &kGreenWallRamp, {{0, kWallTile, 0}}},
};

}  // namespace

void BuildGreenWallSprites() { BuildWallSegments(kGreenWalls); }

}  // namespace wimbolt
