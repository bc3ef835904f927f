// The teal stone walls of level 10: left parts of one 457-column strip of
// twelve tiles and the end piece, twice, then tile columns 10..16, 0..16, 0.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kTealWalls[] = {
    {SPR_WALL_TEAL_457, 457, &kTealWallRamp,
     {{0, kWallTile, 0}, {204, kWallEnd, 0}, {216, kWallTile, 0}, {420, kWallEnd, 0},
      {432, kWallTile, 10}}},
    {SPR_WALL_TEAL_386, 386, &kTealWallRamp,
     {{0, kWallTile, 0}, {204, kWallEnd, 0}, {216, kWallTile, 0}}},
    {SPR_WALL_TEAL_242, 242, &kTealWallRamp,
     {{0, kWallTile, 0}, {204, kWallEnd, 0}, {216, kWallTile, 0}}},
    {SPR_WALL_TEAL_93, 93, &kTealWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_TEAL_19, 19, &kTealWallRamp, {{0, kWallTile, 0}}},
};

}  // namespace

void BuildTealWallSprites() { BuildWallSegments(kTealWalls); }

}  // namespace wimbolt
