// The brown stone walls of levels 1, 4, 6, 12, 19 and 20.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kBrownWalls[] = {
    // Twelve whole tiles closed by the end piece.
    {SPR_WALL_BROWN_216, 216, &kBrownWallRamp, {{0, kWallTile, 0}, {204, kWallEnd, 0}}},
    {SPR_WALL_BROWN_96, 96, &kBrownWallRamp, {{0, kWallTile, 1}}},
    // The tile starts afresh after its column 6 at x 210.
    {SPR_WALL_BROWN_357, 357, &kBrownWallRamp, {{0, kWallTile, 0}, {211, kWallTile, 0}}},
};

// Level 6's short piece, drawn beside its green card.
const WallSprite kBrownWall56[] = {
    {SPR_WALL_BROWN_56, 56, &kBrownWallRamp, {{0, kWallTile, 4}}},
};

}  // namespace

void BuildBrownWallSprites() { BuildWallSegments(kBrownWalls); }
void BuildBrownWall56Sprite() { BuildWallSegments(kBrownWall56); }

}  // namespace wimbolt
