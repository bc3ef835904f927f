// The royal-blue platforms of level 17: the first 211 columns of the floor
// segment, tile columns 6..16 and 0..2, then from column 0 on at x 14.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kRoyalWall[] = {
    {SPR_WALL_ROYAL_211, 211, &kRoyalWallRamp, {{0, kWallTile, 6}, {14, kWallTile, 0}}},
};

}  // namespace

void BuildRoyalWallSprite() { BuildWallSegments(kRoyalWall); }

}  // namespace wimbolt
