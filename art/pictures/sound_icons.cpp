// The title menu's sound icons: a loudspeaker with four sound waves while
// sound is on, the same loudspeaker under a red cross while it is off.
#include "art/builders.h"
#include "art/common/cell_grid.h"

#include <algorithm>
#include <cstdint>

namespace wimbolt {

namespace {

constexpr int kIconHeight = 28;

struct Rgb {
  int r, g, b;
};

Rgb Lerp(Rgb a, Rgb b, int k, int steps) {
  return {a.r + (b.r - a.r) * k / steps, a.g + (b.g - a.g) * k / steps, a.b + (b.b - a.b) * k / steps};
}

// ---- The loudspeaker -------------------------------------------------------
//
// A gold magnet in columns 0-3 (rows 8-19) with a brown shadow under it, and
// a blue-grey cone in columns 4-18 that opens from a 12-row neck to the full
// height at its rim. Column x of the cone covers rows kConeTop[x - 4] to
// 27 - kConeTop[x - 4].
constexpr int kConeTop[15] = {8, 8, 7, 6, 5, 5, 4, 3, 2, 1, 1, 0, 0, 0, 1};

// The cone's body, one flat colour per row: dark near the top of the rim,
// lightest on row 12, darkest on row 15, lightening again to the bottom.
constexpr Rgb kBodyRows[kIconHeight] = {
    {84, 95, 111},    {84, 95, 111},    {88, 100, 116},   {93, 106, 122},   {99, 113, 129},
    {105, 119, 135},  {111, 125, 141},  {119, 133, 149},  {126, 140, 156},  {133, 147, 163},
    {140, 155, 171},  {148, 163, 179},  {152, 166, 182},  {131, 149, 164},  {111, 129, 146},
    {100, 121, 136},  {107, 127, 142},  {112, 132, 147},  {117, 136, 151},  {121, 140, 156},
    {126, 144, 160},  {131, 149, 164},  {136, 153, 169},  {141, 157, 173},  {146, 162, 178},
    {150, 166, 182},  {154, 170, 186},  {154, 170, 186},
};

// The neck's first column, rows 9-18: the body's profile in a deeper steel blue.
constexpr Rgb kNeckRows[10] = {
    {150, 171, 197}, {156, 176, 202}, {161, 181, 206}, {165, 184, 210}, {134, 157, 184},
    {104, 129, 157}, {86, 113, 142},  {118, 142, 170}, {138, 160, 187}, {152, 172, 200},
};

bool InSpeaker(int x, int y) {
  if (x <= 3) return (y >= 8 && y <= 19) || (y == 20 && x >= 1);
  if (x > 18) return false;
  const int top = kConeTop[x - 4];
  return y >= top && y <= 27 - top;
}

Rgb MagnetColour(int x, int y) {
  if (y == 20) {
    constexpr Rgb kShadow[3] = {{51, 35, 13}, {47, 33, 12}, {53, 36, 12}};
    return kShadow[x - 1];
  }
  if (x == 0) {
    if (y == 8) return {161, 111, 40};
    if (y == 19) return {217, 150, 55};
    return {233, 155 + (y - 9) * 3 / 9, 50 + (y - 9) * 6 / 9};
  }
  if (y == 8 || y == 19) {
    constexpr Rgb kFrame[2][3] = {{{234, 158, 52}, {238, 158, 48}, {200, 141, 60}},
                                  {{234, 158, 56}, {237, 158, 53}, {198, 141, 64}}};
    return kFrame[y == 19][x - 1];
  }
  // Column 1 is a pale highlight whose blue falls row by row.
  if (x == 1) return {255, 255 - (y - 9), 218 - ((y - 9) * 25 + 1) / 3};
  // Columns 2-3: pale ends and two gold bands that lighten downwards.
  const int c = x - 2;
  if (y == 9) return c == 0 ? Rgb{255, 254, 215} : Rgb{255, 255, 212};
  if (y == 18) return c == 0 ? Rgb{255, 244, 138} : Rgb{255, 250, 133};
  constexpr Rgb kBands[2][2][2] = {
      {{{235, 184, 51}, {253, 223, 108}}, {{245, 190, 50}, {255, 229, 106}}},
      {{{240, 196, 71}, {255, 228, 116}}, {{252, 203, 70}, {255, 235, 113}}},
  };
  const int band = y >= 14;
  return Lerp(kBands[band][c][0], kBands[band][c][1], y - (band ? 14 : 10), 3);
}

Rgb ConeColour(int x, int y) {
  if (y == 0 || y == 27) {
    constexpr Rgb kCaps[2][3] = {{{70, 81, 96}, {77, 89, 105}, {75, 86, 101}},
                                 {{70, 82, 96}, {77, 89, 105}, {74, 85, 101}}};
    return kCaps[y == 27][x - 15];
  }
  switch (x) {
    case 16: return Lerp({161, 177, 193}, {169, 184, 200}, y - 1, 25);
    case 17: return Lerp({75, 86, 101}, {77, 89, 105}, y - 1, 25);
    case 18: return Lerp({15, 15, 16}, {18, 20, 24}, y - 1, 25);
  }
  if (x <= 5) {
    if (y == 8) return x == 4 ? Rgb{62, 80, 105} : Rgb{71, 83, 101};
    if (y == 19) return x == 4 ? Rgb{62, 80, 107} : Rgb{71, 84, 102};
    const Rgb n = kNeckRows[y - 9];
    return x == 4 ? n : Rgb{n.r - 5, n.g - 4, n.b - 3};
  }
  if (x <= 14) {
    // The slanted edges: a dark end pixel, darkest next to the rim, and a
    // light line just inside it.
    const int top = kConeTop[x - 4];
    if (y == top || y == 27 - top) return Lerp({82, 94, 110}, {8, 10, 11}, x - 6, 8);
    if (y == top + 1 || y == 26 - top) return Lerp({159, 175, 191}, {135, 149, 165}, x - 6, 8);
  }
  return kBodyRows[y];
}

Rgb SpeakerColour(int x, int y) { return x <= 3 ? MagnetColour(x, y) : ConeColour(x, y); }

// ---- The sound waves -------------------------------------------------------
//
// Four arcs of radius 2.5, 5.5, 8.5 and 11.5 around (17.5, 13.5), a pixel and
// a half thick, drawn in the wave blue faded by how much of each pixel the arc
// covers, the fade lifted towards full blue so that every step of an arc's
// staircase stays bright on the black menu. Only the rim keeps the faint
// blues: the two beside the inner arc's crossing of the midline and three
// lone specks. Columns 19 to 29, rows 4 to 24.
const char* const kWaves[21] = {
    "....ebg....",  //
    "......ce...",  //
    ".gccm..cg..",  //
    "..rfbh.mb..",  //
    "....jbm.ec.",  //
    ".ccn.fc..b.",  //
    "..fc..cj.df",  //
    "...cf.gc.jc",  //
    "id.kb..b.ob",  //
    ".b.sb..b..b",  //
    ".b.qb..b..b",  //
    "ld.kb..b..b",  //
    "...cf.gc.jc",  //
    "..fc..cj.df",  //
    ".ccn.fc..b.",  //
    "....jbm.ec.",  //
    "...fbh.mb..",  //
    ".gccm..cg..",  //
    "......ce...",  //
    "....ebg....",  //
    ".....p.....",  //
};
const GridLegend kWaveInks[] = {
    {'b', Ink(10, 110, 191)}, {'c', Ink(10, 104, 181)}, {'d', Ink(9, 99, 172)}, {'e', Ink(8, 94, 162)},
    {'f', Ink(8, 88, 153)},   {'g', Ink(8, 82, 143)},   {'h', Ink(7, 77, 134)}, {'i', Ink(1, 71, 127)},
    {'j', Ink(6, 72, 124)},   {'k', Ink(6, 66, 115)},   {'l', Ink(1, 62, 111)}, {'m', Ink(6, 61, 105)},
    {'n', Ink(5, 55, 96)},    {'o', Ink(1, 6, 10)},     {'p', Ink(0, 4, 7)},    {'q', Ink(0, 3, 6)},
    {'r', Ink(0, 3, 5)},      {'s', Ink(0, 1, 2)},
};

// ---- The cross -------------------------------------------------------------
//
// Two bars five pixels wide, falling and rising across the whole 26 x 28
// icon, with end caps on rows 1 and 26: a dark red outline, a pale highlight
// along the upper edge of the two upper arms and a scarlet to salmon fill.
constexpr int kOffWidth = 26;

struct Run {
  int from, to;
};
Run FallingBar(int y) { return {std::max(0, y - 3), std::min(25, y + 1)}; }
Run RisingBar(int y) { return {std::max(0, 24 - y), std::min(25, 28 - y)}; }
bool InRun(Run run, int x) { return x >= run.from && x <= run.to; }

bool IsCap(int x, int y) { return (y == 1 || y == 26) && (x == 1 || x == 2 || x == 23 || x == 24); }

bool InCross(int x, int y) {
  if (x < 0 || x >= kOffWidth) return false;
  if (IsCap(x, y)) return true;
  if (y < 2 || y > 25) return false;
  return InRun(FallingBar(y), x) || InRun(RisingBar(y), x);
}

bool IsOutline(int x, int y) {
  if (IsCap(x, y)) return true;
  const Run falling = FallingBar(y), rising = RisingBar(y);
  const bool fallingEnd = (x == falling.from || x == falling.to) && !InRun(rising, x);
  const bool risingEnd = (x == rising.from || x == rising.to) && !InRun(falling, x);
  return fallingEnd || risingEnd;
}

bool IsHighlight(int x, int y) {
  if (y == 2) return x == 1 || x == 2 || x == 23 || x == 24;
  return y >= 3 && y <= 12 && (x == y || x == 25 - y);
}

Rgb CrossColour(int x, int y) {
  if (IsOutline(x, y)) return {164 + y * 18 / 27, 12 + y * 20 / 27, 0};
  if (IsHighlight(x, y)) {
    const Rgb h = Lerp({246, 177, 162}, {240, 112, 89}, y - 2, 10);
    return x < 13 ? h : Rgb{h.r - 1, h.g - 2, h.b - 2};
  }
  const int d = (x + 2 * y) % 3 - 1;
  return {std::min(255, 222 + (y - 3) * 2 + d), 58 + (y - 3) * 73 / 22 + d, 23 + (y - 3) * 92 / 22 + d};
}

// Steps between 8-neighbours from (x, y) to the nearest pixel of the cross,
// 3 standing for three or more.
int CrossDistance(int x, int y) {
  for (int d = 1; d <= 2; ++d)
    for (int cy = y - d; cy <= y + d; ++cy)
      for (int cx = x - d; cx <= x + d; ++cx)
        if (InCross(cx, cy)) return d;
  return 3;
}

// The loudspeaker beside the cross: a faint fringe, cooler on the cone and
// darker on the outline, the shadow and the magnet.
Rgb FringeColour(int x, int y) {
  const Rgb c = SpeakerColour(x, y);
  const int distance = CrossDistance(x, y);
  if (distance >= 3) return x == 5 && y == 14 ? Rgb{c.r, c.g, c.b + 1} : c;
  if (distance == 2) return {c.r - 3, c.g - 2, std::min(255, c.b + 2)};
  if (x == 18) return {5, 8, 10};
  const bool cone = x >= 4 && c.r + c.g + c.b > 150;
  if (cone) return {std::max(1, c.r - 20), std::max(1, c.g - 8), std::min(255, c.b + 10)};
  return {c.r - std::min(33, c.r / 3), c.g - std::min(33, c.g / 3), c.b - std::min(33, c.b / 3)};
}

uint32_t InkOf(Rgb c) { return Ink(c.r, c.g, c.b); }

Canvas iconCanvas;

}  // namespace

void BuildSoundIconSprites() {
  ClearCanvas(iconCanvas, 30, kIconHeight);
  for (int y = 0; y < kIconHeight; ++y)
    for (int x = 0; x <= 18; ++x)
      if (InSpeaker(x, y)) PaintPixel(iconCanvas, x, y, InkOf(SpeakerColour(x, y)));
  PaintCellGrid(iconCanvas, {kWaves, 11, 21, 1, 1, kWaveInks, 18, 19, 4});
  PlotCanvas(SPR_SOUND_ON, iconCanvas);

  ClearCanvas(iconCanvas, kOffWidth, kIconHeight);
  for (int y = 0; y < kIconHeight; ++y)
    for (int x = 0; x < kOffWidth; ++x) {
      if (InCross(x, y))
        PaintPixel(iconCanvas, x, y, InkOf(CrossColour(x, y)));
      else if (InSpeaker(x, y))
        PaintPixel(iconCanvas, x, y, InkOf(FringeColour(x, y)));
    }
  PlotCanvas(SPR_SOUND_OFF, iconCanvas);
}

}  // namespace wimbolt
