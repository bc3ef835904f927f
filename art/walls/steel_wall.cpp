// The steel-blue stone walls of levels 9 and 14: cuts of one 211-column panel
// (twelve tiles and tile columns 0..6) that starts again at x 211 and 422.
#include "art/builders.h"
#include "art/walls/walls.h"

namespace wimbolt {

namespace {

const WallSprite kSteelWalls[] = {
    {SPR_WALL_STEEL_457, 457, &kSteelWallRamp,
     {{0, kWallTile, 0}, {211, kWallTile, 0}, {422, kWallTile, 0}}},
    {SPR_WALL_STEEL_386, 386, &kSteelWallRamp, {{0, kWallTile, 0}, {211, kWallTile, 0}}},
    {SPR_WALL_STEEL_242, 242, &kSteelWallRamp, {{0, kWallTile, 0}, {211, kWallTile, 0}}},
    {SPR_WALL_STEEL_93, 93, &kSteelWallRamp, {{0, kWallTile, 0}}},
    {SPR_WALL_STEEL_19, 19, &kSteelWallRamp, {{0, kWallTile, 0}}},
};

}  // namespace

void BuildSteelWallSprites() { BuildWallSegments(kSteelWalls); }

}  // namespace wimbolt
