// Level 17's moths: a winged insect seen from above, head up, drawn as blocks
// of three materials (shell, wing, pale) and shaded as bevelled blocks: each
// pixel is lighter beside a lower kind and darker beside a higher one, the
// kinds rising from empty space through shell and wing to pale. The green
// moth is shaded so; the blue, red, grey and olive moths are worked out from
// it pixel by pixel.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "art/builders.h"
#include "art/common/derived_colours.h"
#include "art/common/recorded_sprites.h"

namespace wimbolt {
namespace {

// ---- blocks -----------------------------------------------------------------
// 16 block columns and 13 block rows; two block columns and one block row per
// frame are 2 pixels, all others 3.
constexpr int kColumnEdges[17] = {1, 4, 7, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 44, 47};
constexpr int kRowEdgesUp[14] = {1, 4, 7, 10, 13, 15, 18, 21, 24, 27, 30, 33, 36, 39};
constexpr int kRowEdgesMid[14] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 33, 36, 39};

// S shell, W wing, P pale, E pale lined with the edge colour where the
// shading reaches it.
const char* const kWingsRaised[13] = {
    "................", "..S..........S..", ".SE...W..W...ES.", "SEE...S..S...EES",
    "ESWE..SEES..EWSE", "ESSWEW.SS.WEWSSE", "ESWSPSS..SSPSWSE", "WSWSWSWSSWSWSWSW",
    "WSWSSSWWWWSSSWSW", "WSSWS.WPPW.SWSSW", "SWSSS.SPPS.SSSWS", ".SW....WW....WS.",
    "..S....SS....S..",
};
const char* const kWingsHalfway[13] = {
    "................", "......W..W......", "W.....S..S.....W", "WW....SEES....WW",
    "ESWW.S.SS.S.WWSE", "ESWSESS..SSESWSE", "ESWSWSWSSWSWSWSW", "WSWSSSWWWWSSSWSW",
    "WSSWS.WPPW.SWSSW", "SWSSS.SPPS.SSSWS", ".SWSS..WW..SSWS.", "..WS...SS...SW..",
    "...W........W...",
};
const char* const kWingsSpread[13] = {
    "......W..W......", "......S..S......", "......SEES......", ".....S.SS.S.....",
    ".SEEESS..SSEEES.", "EPWSWSWSSWSWSWPE", "ESWSSSWWWWSSSWSE", "WSSWS.WPPW.SWSSW",
    "SWSSW.SPPS.WSSWS", ".SWSSW.WW.WSSWS.", "..WSSS.SS.SSSW..", "...WSS....SSW...",
    "....WW....WW....",
};

// Material marks on the block canvas.
enum Material { kEmpty = 0, kShell = 1, kWing = 2, kPale = 3 };
const GridLegend kMaterials[] = {
    {'S', Ink(0, 0, kShell)}, {'W', Ink(0, 0, kWing)}, {'P', Ink(0, 0, kPale)}, {'E', Ink(0, 0, kPale)}};

int MaterialAt(const Canvas& m, int x, int y) {
  if (x < 0 || y < 0 || x >= m.width || y >= m.height || m.pixel[y][x] == kNoInk) return kEmpty;
  return InkBlue(m.pixel[y][x]);
}

// ---- green shading ------------------------------------------------------------
// Intensities in thousandths, directions in ten-thousandths.
struct Shading {
  int base;
  int side[4];    // shift for an empty, shell, wing or pale side neighbour
  int corner[4];  // the same for a diagonal neighbour
  int direction[3];
};
constexpr Shading kShading[4] = {
    {},
    {105895, {14370, 0, -10987, -21042}, {3275, 0, -2643, -4940}, {10000, 7929, 0}},
    {174111, {23445, 10332, 0, -9191}, {5368, 2264, 0, -2236}, {5980, 10000, 5289}},
    {213696, {28599, 16972, 8020, 0}, {6962, 4303, 2098, 0}, {9390, 10000, 6167}},
};
constexpr uint32_t kGreenEdge = Ink(202, 255, 0);

uint32_t GreenShade(uint32_t, int x, int y, const void* context) {
  const Canvas& m = *static_cast<const Canvas*>(context);
  const int own = MaterialAt(m, x, y);
  const Shading& s = kShading[own];
  int64_t intensity = s.base;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int other = MaterialAt(m, x + dx, y + dy);
      if ((dx == 0 && dy == 0) || other == own) continue;
      intensity += (dx == 0 || dy == 0) ? s.side[other] : s.corner[other];
    }
  if (own == kPale && intensity >= 255500) return kGreenEdge;
  const int64_t scale = 10000000;
  return Ink(int(RoundHalfUp(intensity * s.direction[0], scale)),
             int(RoundHalfUp(intensity * s.direction[1], scale)),
             int(RoundHalfUp(intensity * s.direction[2], scale)));
}

// ---- the other moths, from the green one --------------------------------------
struct Derivation {
  const Canvas* materials;
  int frame;
};

int Line(int64_t times, int value, int64_t plus, int64_t scale) {
  return ClampChannel(RoundHalfUp(times * value + plus, scale));
}

// Blue wing and pale shades: the lines (0.7612 g - 22.59, 0.964 g - 1.65,
// 0.3472 g + 159.65) for the wing and (1.1 r - 10.2, 0.94 g + 2.02,
// 0.4706 b + 182.21) for the pale, or one level off them in one channel (13
// wing and 4 pale shades), every shade apart from the others and in order.
struct ShadePair {
  uint8_t green[3], blue[3];
};
constexpr ShadePair kBlueShades[] = {
    {{92, 154, 81}, {94, 147, 213}}, {{94, 157, 83}, {97, 150, 215}},
    {{96, 160, 85}, {99, 153, 215}}, {{97, 163, 86}, {101, 155, 217}},
    {{99, 165, 87}, {103, 157, 217}}, {{103, 172, 91}, {108, 164, 220}},
    {{103, 173, 92}, {109, 165, 220}}, {{104, 174, 92}, {111, 166, 220}},
    {{105, 175, 93}, {111, 167, 220}}, {{105, 176, 93}, {111, 168, 220}},
    {{106, 178, 94}, {113, 170, 221}}, {{107, 179, 95}, {114, 171, 223}},
    {{110, 184, 98}, {117, 176, 224}}, {{112, 187, 99}, {120, 179, 224}},
    {{113, 189, 100}, {121, 181, 225}}, {{115, 192, 102}, {124, 183, 227}},
    {{116, 194, 102}, {125, 185, 227}}, {{118, 197, 104}, {127, 188, 229}},
    {{119, 199, 105}, {129, 190, 229}}, {{121, 202, 107}, {131, 193, 229}},
    {{121, 203, 107}, {132, 194, 230}}, {{122, 205, 108}, {133, 196, 231}},
    {{123, 205, 109}, {134, 196, 231}}, {{125, 208, 110}, {136, 199, 232}},
    {{128, 213, 113}, {140, 204, 234}}, {{129, 216, 114}, {142, 207, 235}},
    {{130, 218, 115}, {143, 209, 235}}, {{132, 221, 117}, {146, 211, 236}},
    {{140, 234, 124}, {156, 224, 241}}, {{142, 237, 125}, {158, 227, 241}},
    {{201, 214, 132}, {211, 203, 244}}, {{205, 218, 134}, {215, 207, 246}},
    {{212, 226, 139}, {223, 214, 248}}, {{214, 228, 141}, {225, 216, 250}},
    {{221, 235, 145}, {233, 223, 250}}, {{222, 236, 146}, {234, 224, 250}},
    {{223, 237, 146}, {235, 225, 251}}, {{224, 238, 147}, {236, 226, 251}},
    {{225, 239, 148}, {237, 227, 252}}, {{227, 242, 149}, {240, 230, 252}},
    {{230, 245, 151}, {243, 232, 252}}, {{232, 247, 152}, {245, 234, 254}},
    {{234, 249, 154}, {247, 236, 255}}, {{237, 252, 155}, {251, 239, 255}},
    {{238, 254, 156}, {252, 241, 255}},
};

uint32_t BlueShade(uint32_t green, int x, int y, const void* context) {
  const int material = MaterialAt(*static_cast<const Derivation*>(context)->materials, x, y);
  const int r = InkRed(green), g = InkGreen(green);
  if (green == kGreenEdge) return Ink(226, 244, 56);
  if (material == kShell)
    return Ink(Line(106, r, 20, 100), Line(939, g, 20, 1000), Line(243, g, 210, 1000));
  for (const ShadePair& p : kBlueShades)
    if (Ink(p.green[0], p.green[1], p.green[2]) == green) return Ink(p.blue[0], p.blue[1], p.blue[2]);
  return green;  // every wing and pale shade is listed
}

// Red: each shade's base colour plus F times the material's factor, where
// F = |x - 23.5| - 0.6 (y - 19) grows toward the upper corners. Every term is
// a fraction over the case's own denominator, F in tenths and the factors in
// thousandths.

// a0 + a1 k + a2 k^2 with k = value / top, coefficients in tenths, over
// `scale` (a multiple of 10 top^2).
int64_t Quadratic(int a0, int a1, int a2, int value, int64_t top, int64_t scale) {
  const int64_t v = value;
  return (a0 * top * top + a1 * top * v + a2 * v * v) * (scale / (10 * top * top));
}

struct PalePoint {
  int green;
  int red[3];
};
constexpr PalePoint kRedPale[] = {
    {214, {255, 207, 146}}, {226, {255, 228, 163}}, {239, {255, 245, 187}},
    {249, {255, 254, 201}}, {252, {255, 255, 209}}, {254, {255, 254, 220}},
};

uint32_t RedShade(uint32_t green, int x, int y, const void* context) {
  const Derivation& d = *static_cast<const Derivation*>(context);
  const int material = MaterialAt(*d.materials, x, y);
  const int r = InkRed(green), g = InkGreen(green);
  const int64_t f = 5 * (2 * x - 47 < 0 ? 47 - 2 * x : 2 * x - 47) - 6 * (y - 19);
  int64_t scale, base[3];
  int factor[3];
  if (green == kGreenEdge) {
    scale = 10000;
    base[0] = (d.frame == 3 ? 248 : 249) * scale, base[1] = 255 * scale, base[2] = 120 * scale;
    factor[0] = 0, factor[1] = 0, factor[2] = 447;
  } else if (material == kShell) {
    scale = 10 * 144 * 144 * 10000LL;
    base[0] = Quadratic(1152, 1054, -132, r, 144, scale);
    base[1] = Quadratic(58, -55, 647, r, 144, scale);
    base[2] = 0;
    factor[0] = -140, factor[1] = -32, factor[2] = 0;
  } else if (material == kWing) {
    scale = 10 * 237 * 237 * 10000LL;
    base[0] = Quadratic(-40, 3856, -1494, g, 237, scale);
    base[1] = Quadratic(-667, 1831, 1309, g, 237, scale);
    base[2] = Quadratic(-335, 1894, -181, g, 237, scale);
    factor[0] = 57, factor[1] = 45, factor[2] = 25;
  } else {  // pale: linear in green between the nearest two listed shades
    int i = 0;
    while (i + 2 < int(sizeof kRedPale / sizeof kRedPale[0]) && g > kRedPale[i + 1].green) ++i;
    const PalePoint &lo = kRedPale[i], &hi = kRedPale[i + 1];
    const int span = hi.green - lo.green;
    scale = span * 10000LL;
    for (int c = 0; c < 3; ++c)
      base[c] = (lo.red[c] * span + (hi.red[c] - lo.red[c]) * (g - lo.green)) * 10000LL;
    factor[0] = 0, factor[1] = 62, factor[2] = 182;
  }
  int channel[3];
  for (int c = 0; c < 3; ++c)
    channel[c] = ClampChannel(RoundHalfUp(base[c] + factor[c] * f * (scale / 10000), scale));
  return Ink(channel[0], channel[1], channel[2]);
}

ToneCurve oliveBlue;  // 255 (v / 255)^3.109

uint32_t OliveShade(uint32_t green, int, int, const void*) {
  const int v = Luma601(InkRed(green), InkGreen(green), InkBlue(green));
  return Ink(v, v, oliveBlue.level[v]);
}

// ---- the red moth's spread ------------------------------------------------------
// The red rule alone repeats too many colours from frame to frame. Each red
// pixel is moved off it by up to 3 levels in red and green and 4 in blue, so
// that the three frames have 154, 134 and 143 colours, 300 in all (shell 106,
// wing 109, pale 67, edge 18) and 725 pixels stay on the rule. Every colour
// keeps inside its material's range, from its darkest to its brightest
// colour; no red colour is one of another moth's.
enum RedPool { kPoolShell, kPoolWing, kPoolPale, kPoolEdge };
struct RedRange {
  uint32_t darkest, brightest;
};
constexpr RedRange kRedRanges[4] = {{Ink(144, 9, 0), Ink(208, 65, 0)},
                                    {Ink(185, 109, 82), Ink(233, 248, 138)},
                                    {Ink(255, 207, 144), Ink(255, 255, 224)},
                                    {Ink(249, 255, 123), Ink(249, 255, 133)}};
constexpr int kFrame3EdgeBlue[2] = {124, 131};
constexpr int kRedTolerance[3] = {3, 3, 4};

struct RedFit {
  std::vector<uint32_t> others;  // every colour of the other four moths, sorted
};

int Channel(uint32_t ink, int c) { return c == 0 ? InkRed(ink) : c == 1 ? InkGreen(ink) : InkBlue(ink); }

// The lowest and highest level channel c of the item may take: its
// material's range, but the edge keeps its rule's red (frame 3's edge red is
// 248) and frame 3's edge has its own blue.
void RedBounds(const FitItem& item, int c, int& lo, int& hi) {
  const RedRange& range = kRedRanges[item.pool];
  lo = Channel(range.darkest, c), hi = Channel(range.brightest, c);
  if (item.pool == kPoolEdge && c == 0) lo = hi = Channel(item.rule, c);
  if (item.pool == kPoolEdge && c == 2 && item.sprites == 4) lo = kFrame3EdgeBlue[0], hi = kFrame3EdgeBlue[1];
}

bool RedAllows(const FitItem& item, uint32_t colour, const void* context) {
  const RedFit& fit = *static_cast<const RedFit*>(context);
  for (int c = 0; c < 3; ++c) {
    const int v = Channel(colour, c), rule = Channel(item.rule, c);
    if (std::abs(v - rule) > kRedTolerance[c]) return false;
    int lo, hi;
    RedBounds(item, c, lo, hi);
    if (v < lo || v > hi) return false;
  }
  return !std::binary_search(fit.others.begin(), fit.others.end(), colour);
}

uint32_t RedPropose(const FitItem& item, uint32_t random, const void*) {
  int offset[3] = {int(random % 7) - 3, int(random / 7 % 7) - 3, int(random / 49 % 9) - 4};
  if (item.pool == kPoolShell) offset[2] = 0;
  if (item.pool == kPoolPale) offset[0] = 0;
  if (item.pool == kPoolEdge) offset[0] = offset[1] = 0;
  return Ink(ClampChannel(InkRed(item.rule) + offset[0]), ClampChannel(InkGreen(item.rule) + offset[1]),
             ClampChannel(InkBlue(item.rule) + offset[2]));
}

// The nearest colour to the rule inside the material's range.
uint32_t IntoRange(const FitItem& item) {
  int v[3];
  for (int c = 0; c < 3; ++c) {
    int lo, hi;
    RedBounds(item, c, lo, hi);
    v[c] = std::clamp(Channel(item.rule, c), lo, hi);
  }
  return Ink(v[0], v[1], v[2]);
}

// Works out the red moth: its rule colours, then the fit.
void FitRedMoths(const Canvas (&materials)[3], const Canvas (&green)[3], const Canvas (&others)[4][3],
                 Canvas (&red)[3]) {
  RedFit fit;
  for (const auto& variant : others)
    for (const Canvas& c : variant)
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
          if (c.pixel[y][x] != kNoInk) fit.others.push_back(c.pixel[y][x]);
  std::sort(fit.others.begin(), fit.others.end());
  std::vector<FitItem> items;
  std::vector<int> where;  // frame, y and x of each item
  for (int f = 0; f < 3; ++f) {
    red[f] = green[f];
    const Derivation d{&materials[f], f + 1};
    DerivePixels(red[f], RedShade, &d);
    for (int y = 0; y < red[f].height; ++y)
      for (int x = 0; x < red[f].width; ++x) {
        const uint32_t g = green[f].pixel[y][x];
        if (g == kNoInk) continue;
        const int m = MaterialAt(materials[f], x, y);
        const uint8_t pool = g == kGreenEdge ? kPoolEdge
                             : m == kShell   ? kPoolShell
                             : m == kWing    ? kPoolWing
                                             : kPoolPale;
        FitItem item{red[f].pixel[y][x], 0, uint8_t(1 << f), 1, pool, false};
        item.colour = IntoRange(item);
        items.push_back(item);
        where.push_back((f * 64 + y) * 64 + x);
      }
  }
  // The ends of each range are drawn where the rule comes nearest to them;
  // the first frame's head edge is blue 123.
  auto pin = [&](int pool, int frames, uint32_t colour, auto score) {
    int best = -1;
    for (int i = 0; i < int(items.size()); ++i)
      if (items[i].pool == pool && (items[i].sprites & frames) && !items[i].pinned &&
          (best < 0 || score(items[i].rule) < score(items[best].rule)))
        best = i;
    items[best].colour = colour, items[best].pinned = true;
  };
  auto sum = [](uint32_t c) { return InkRed(c) + InkGreen(c) + InkBlue(c); };
  for (int p = kPoolShell; p <= kPoolPale; ++p) {
    pin(p, 7, kRedRanges[p].darkest, sum);
    pin(p, 7, kRedRanges[p].brightest, [&](uint32_t c) { return -sum(c); });
  }
  pin(kPoolEdge, 3, Ink(249, 255, 133), [&](uint32_t c) { return -sum(c); });
  pin(kPoolEdge, 4, Ink(248, 255, 124), sum);
  pin(kPoolEdge, 4, Ink(248, 255, 131), [&](uint32_t c) { return -sum(c); });
  for (int i = 0; i < int(items.size()); ++i) {
    const int f = where[i] / 4096, x = where[i] % 64;
    if (f == 0 && items[i].pool == kPoolEdge && x >= 21 && x <= 26)
      items[i].colour = Ink(249, 255, 123), items[i].pinned = true;
  }
  const FitTargets targets{{154, 134, 143}, {106, 109, 67, 18}, {}, {}, 725};
  const FitRules rules{RedAllows, RedPropose, &fit};
  FitColourCounts(items.data(), int(items.size()), targets, rules, 17, 3000000);
  for (int i = 0; i < int(items.size()); ++i)
    red[where[i] / 4096].pixel[where[i] / 64 % 64][where[i] % 64] = items[i].colour;
}

}  // namespace

void BuildMothEnemySprites() {
  if (BuildRememberedSprites(SPR_ENEMY_MOTH, 15)) return;
  static Canvas materials[3], green[3], others[4][3], red[3];
  FillToneCurve(oliveBlue, 3.109);
  const char* const* maps[3] = {kWingsRaised, kWingsHalfway, kWingsSpread};
  const int* rowEdges[3] = {kRowEdgesUp, kRowEdgesMid, kRowEdgesUp};
  const PixelRule rules[4] = {nullptr, BlueShade, LumaGrey, OliveShade};
  for (int f = 0; f < 3; ++f) {
    ClearCanvas(materials[f], 48, 39);
    CellGrid grid{maps[f], 16, 13, 0, 0, kMaterials, 4};
    grid.columnEdges = kColumnEdges;
    grid.rowEdges = rowEdges[f];
    PaintCellGrid(materials[f], grid);
    green[f] = materials[f];
    DerivePixels(green[f], GreenShade, &materials[f]);
    for (int v = 0; v < 4; ++v) {
      others[v][f] = green[f];
      const Derivation d{&materials[f], f + 1};
      if (rules[v] != nullptr) DerivePixels(others[v][f], rules[v], &d);
    }
  }
  FitRedMoths(materials, green, others, red);
  const Canvas* variants[5][3];
  for (int f = 0; f < 3; ++f) {
    variants[0][f] = &others[0][f], variants[1][f] = &others[1][f], variants[2][f] = &red[f];
    variants[3][f] = &others[2][f], variants[4][f] = &others[3][f];
  }
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) PlotCanvas(SPR_ENEMY_MOTH + 3 * v + f, *variants[v][f]);
}

}  // namespace wimbolt
