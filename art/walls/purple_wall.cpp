// The purple stone walls of levels 5 and 13.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kPurpleWalls[] = {
    // The tile starts afresh after its column 15 at x 168.
    {SPR_WALL_PURPLE_326, 326, &kPurpleWallRamp, {{0, kWallTile, 0}, {169, kWallTile, 0}}},
    {SPR_WALL_PURPLE_122, 122, &kPurpleWallRamp, {{0, kWallTile, 1}}},
};

}  // namespace

void BuildPurpleWallSprites() { BuildWallSegments(kPurpleWalls); }

}  // namespace wimbolt
