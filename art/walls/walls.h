// The stone walls of every level: one 17 x 25 tile of five shade roles (and a
// 12-column end piece that a few long segments carry), painted in the ramp of
// the wall's colour and laid out per segment as runs of tile columns.
#pragma once

#include <cstdint>

namespace wimbolt {

constexpr int kWallHeight = 25;
constexpr int kWallTileWidth = 17;
constexpr int kWallEndWidth = 12;

// Shade roles, darkest first; a ramp gives one colour per role.
enum WallShade : uint8_t { kShadeDarkest, kShadeDark, kShadeMid, kShadeBase, kShadeLight };
constexpr int kWallShadeCount = 5;

struct WallRamp {
  uint8_t rgb[kWallShadeCount][3];  // r, g, b per shade role
};

extern const WallRamp kBrownWallRamp;
extern const WallRamp kRoyalWallRamp;
extern const WallRamp kGreenWallRamp;
extern const WallRamp kPurpleWallRamp;
extern const WallRamp kOchreWallRamp;
extern const WallRamp kPlumWallRamp;
extern const WallRamp kSteelWallRamp;
extern const WallRamp kTealWallRamp;
extern const WallRamp kGreyWallRamp;

// The picture a run of sprite columns copies.
enum WallPiece : uint8_t { kWallTile, kWallEnd };

// From sprite column `fromX` up to the next run (or the right edge), the
// columns of `piece` from `fromColumn` on, wrapping round the piece's width.
struct WallRun {
  int16_t fromX;
  uint8_t piece;
  uint8_t fromColumn;
};

constexpr int kMaxWallRuns = 5;

// One wall sprite: its number, width, ramp and column runs. The first run starts at
// x 0; any later run left at x 0 is unused.
struct WallSprite {
  int number;
  int width;
  const WallRamp* ramp;
  WallRun runs[kMaxWallRuns];
};

// Shade role of pixel (x, y) of the segment, for 0 <= x < width, 0 <= y < 25.
WallShade WallShadeAt(const WallSprite& segment, int x, int y);

// Creates each segment's sprite and plots every pixel once, row by row from the
// top and left to right; a sprite that cannot be made or opened is left out.
void BuildWallSegments(const WallSprite* segments, int count);

template <int N>
void BuildWallSegments(const WallSprite (&segments)[N]) {
  BuildWallSegments(segments, N);
}

}  // namespace wimbolt
