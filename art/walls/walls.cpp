// The wall tile, the end piece, the colour ramps and the one segment builder
// that every wall colour shares.
#include "art/walls/walls.h"

#include "platform/platform.h"

namespace wimbolt {

namespace {

// K darkest, D dark, M mid, B base, L light. Mortar rows 0, 8, 16 and 24;
// courses 1 and 3 have joints at columns 0, 8 and 16, course 2 at 4 and 12.
const char* const kTileRows[kWallHeight] = {
    "DDDKKDDDKKKKDDDDD",  // mortar
    "DLLBLBLLKLLLLBLLK",  // course 1
    "DLBBBBBLKLBBBBBLD",
    "DBBBBBBLDBBBMMBLD",
    "DLBBBBBLDLBBMMBBD",
    "KBBBBBBBDLBBBBBLD",
    "DBBBBMBBDBBBBBBLD",
    "KDBBBBBBKBBBBBBBK",
    "DDDDDDDKKKDKDDDDK",  // mortar
    "LBLLKLLLBLLLKLLBL",  // course 2
    "BBBLDLBBBBBLDLBBB",
    "BMBLDLBBBBBLDLBBB",
    "BBBBDLBBBBBLDBBBM",
    "BBBLDBBBBBBBDBBBB",
    "BBBLKLBBBBBLDBMBB",
    "BBBBKDBBBBBBKBBBB",
    "DDDDKDDDDKDDKDDDD",  // mortar
    "DLLBLBLLKLLLLBLLK",  // course 3
    "DLBBBBBLKLBBBBBLD",
    "DBBBBBBLDBBBMBBLD",
    "DLBBBBBLDLBBBBBBD",
    "DBBBBBBBDLBBMMBLD",
    "DBBBMBBBDBBBBBBLD",
    "KDBBBBBBDBBBBBBBK",
    "DDDDDDDDKDKDDDDDK",  // mortar
};

// The end piece that closes a long segment after twelve whole tiles: the
// outlines of tile columns 1..12 with its own specks.
const char* const kEndRows[kWallHeight] = {
    "DDKKDDDDDDKD", "LLBLBLLKLLLL", "LBBBBBLDLBBB", "BBBBBBLDBBBB", "LBBBBBLDLMMB",
    "BBBMBBBDLBMB", "BBBBBBBDBBBB", "DBBBBBBDBBBB", "DDDDDDKDDDDD", "BLLKLLLBLLLK",
    "BBLDLBBBBBLD", "BBLDLBBBBBLD", "MBBDLBBBMBLD", "MBLDBBBBMBBD", "BBLDLBBBBBLD",
    "BBBKDBBBBBBK", "DDDDDDDKKDDD", "LLBLBLLDLLLL", "LBBBBBLDLBBB", "BBBBBBLDBBBB",
    "LBBMBBLDLBBB", "BBBBBBBDLBMM", "BBBMBBBDBBBB", "DBBBBBBKBBBB", "DDDDDDDKKDDK",
};

WallShade ShadeOfLetter(char letter) {
  switch (letter) {
    case 'K': return kShadeDarkest;
    case 'D': return kShadeDark;
    case 'M': return kShadeMid;
    case 'L': return kShadeLight;
    default: return kShadeBase;
  }
}

}  // namespace

//                                 darkest         dark            mid             base            light
const WallRamp kBrownWallRamp  = {{{39, 25, 31},  {62, 51, 55},   {83, 70, 57},   {104, 83, 78},  {129, 121, 113}}};
const WallRamp kRoyalWallRamp  = {{{15, 17, 155}, {27, 40, 178},  {42, 59, 180},  {60, 71, 192},  {86, 109, 211}}};
const WallRamp kGreenWallRamp  = {{{30, 67, 23},  {51, 101, 44},  {71, 121, 46},  {92, 134, 66},  {117, 166, 101}}};
const WallRamp kPurpleWallRamp = {{{80, 33, 94},  {106, 61, 123}, {128, 81, 126}, {147, 94, 146}, {167, 132, 174}}};
const WallRamp kOchreWallRamp  = {{{30, 18, 1},   {51, 41, 4},    {71, 58, 4},    {92, 71, 10},   {117, 109, 27}}};
const WallRamp kPlumWallRamp   = {{{83, 19, 50},  {109, 41, 78},  {130, 60, 81},  {149, 73, 102}, {169, 110, 136}}};
const WallRamp kSteelWallRamp  = {{{20, 52, 111}, {39, 85, 140},  {58, 105, 142}, {77, 118, 160}, {103, 153, 185}}};
const WallRamp kTealWallRamp   = {{{0, 69, 107},  {0, 103, 136},  {7, 123, 138},  {11, 136, 157}, {26, 168, 182}}};
const WallRamp kGreyWallRamp   = {{{29, 29, 29},  {54, 54, 54},   {72, 72, 72},   {88, 88, 88},   {122, 122, 122}}};

WallShade WallShadeAt(const WallSprite& segment, int x, int y) {
  int run = 0;
  while (run + 1 < kMaxWallRuns && segment.runs[run + 1].fromX != 0 &&
         segment.runs[run + 1].fromX <= x)
    ++run;
  const WallRun& r = segment.runs[run];
  const int column = r.fromColumn + (x - r.fromX);
  if (r.piece == kWallEnd) return ShadeOfLetter(kEndRows[y][column % kWallEndWidth]);
  return ShadeOfLetter(kTileRows[y][column % kWallTileWidth]);
}

void BuildWallSegments(const WallSprite* segments, int count) {
  for (int i = 0; i < count; ++i) {
    const WallSprite& segment = segments[i];
    if (!NewSprite(segment.number, segment.width, kWallHeight)) continue;
    if (!BeginDrawing(SpriteDrawTarget(segment.number))) continue;
    for (int y = 0; y < kWallHeight; ++y) {
      for (int x = 0; x < segment.width; ++x) {
        const uint8_t* rgb = segment.ramp->rgb[WallShadeAt(segment, x, y)];
        PlotPixel(x, y, MakeColour(rgb[0], rgb[1], rgb[2]));
      }
    }
    EndDrawing();
  }
}

}  // namespace wimbolt
