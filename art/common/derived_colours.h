// The exact integer arithmetic that derived enemy colour sets need: channels,
// rounding half up, luma and tone steps.
#pragma once

#include <cstdint>
#include <vector>

#include "art/common/cell_grid.h"

namespace wimbolt {



// Colour channels of an ink.
constexpr int InkRed(uint32_t ink) { return int(ink >> 16) & 0xFF; }
constexpr int InkGreen(uint32_t ink) { return int(ink >> 8) & 0xFF; }
constexpr int InkBlue(uint32_t ink) { return int(ink) & 0xFF; }

// numerator / denominator rounded half up (denominator > 0), in integers,
// so no half-way case is ever decided by floating point.
constexpr int64_t RoundHalfUp(int64_t numerator, int64_t denominator) {
  const int64_t twice = 2 * numerator + denominator, d = 2 * denominator;
  return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}
constexpr int ClampChannel(int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

// Rec. 601 luma, rounded down: (299 r + 587 g + 114 b) div 1000.
constexpr int Luma601(int r, int g, int b) { return (299 * r + 587 * g + 114 * b) / 1000; }

// The grey of an ink's luma, as a PixelRule: (v, v, v) with v = Luma601.
uint32_t LumaGrey(uint32_t ink, int x, int y, const void* context);

// A tone step of a channel, 255 * (c / 255) ^ exponent to the nearest whole
// number, for every c, filled once per exponent.
struct ToneCurve {
  uint8_t level[256];
};
void FillToneCurve(ToneCurve& curve, double exponent);

// Fitting a set's colours to the counts its art has. Each item is one pixel,
// or a group of pixels that must keep one colour (mirror pairs, cells shared
// by several frames); it takes its rule's colour or a neighbour of it that
// the set allows. The fit nudges single items, in an order fixed by the seed,
// until every sprite and every pool (a tone or material, whose colours no
// other pool uses) has its number of distinct colours, each pool's most
// frequent colour its number of pixels, and the wanted number of pixels
// stays on the rule.
struct FitItem {
  uint32_t rule;    // the colour the rule gives
  uint32_t colour;  // the colour chosen
  uint8_t sprites;  // bit f: the item has pixels in sprite f
  uint8_t weight;   // pixels in each of those sprites
  uint8_t pool;
  bool pinned;  // keeps its colour
  // A twin: the same pixels in a second variant whose colour follows from
  // this one's (FitRules::twin), counted in these sprites and that pool.
  uint8_t twinSprites = 0;
  uint8_t twinPool = 0;
};
constexpr int kFitMax = 8;
struct FitTargets {
  int spriteColours[kFitMax];  // distinct colours per sprite, -1: any number
  int poolColours[kFitMax];    // distinct colours per pool, over every sprite
  uint32_t frequent[kFitMax];  // per pool its most frequent colour (0: none), used by
  int frequentCount[kFitMax];  // that many pixels, every other colour by fewer
  int onRule;  // pixels whose colour is the rule's, -1: any number
  // Twin pixels whose item colour carries the mark (its top bit), -1: any.
  int marked = -1;
};
struct FitRules {
  // Whether an item may take a colour.
  bool (*allows)(const FitItem& item, uint32_t colour, const void* context);
  // A neighbour of the item's rule colour, picked by `random`.
  uint32_t (*propose)(const FitItem& item, uint32_t random, const void* context);
  const void* context;
  // The twin's colour for an item colour (the mark included); null: no twins.
  uint32_t (*twin)(uint32_t colour) = nullptr;
};
// Colours count without their top byte, whose top bit an item may use as a
// mark.
// Returns the distance left from the targets (0: every count met).
int FitColourCounts(FitItem* items, int count, const FitTargets& targets, const FitRules& rules, uint32_t seed,
                    int rounds);

// Every colour round-half-up(full x s) for s from `lowest` (in millionths)
// up to 1, darkest first, each with the shade (millionths) where it begins.
struct ShadeStep {
  uint32_t colour;
  int shade;
};
std::vector<ShadeStep> ShadeLadder(int r, int g, int b, int lowest);

}  // namespace wimbolt
