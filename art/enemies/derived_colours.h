// The exact integer arithmetic that derived enemy colour sets need: channels,
// rounding half up, luma and tone steps.
#pragma once

#include <cstdint>

#include "art/enemies/cell_grid.h"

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

// A tone step of a channel, 255 * (c / 255) ^ exponent to the nearest whole
// number, for every c, filled once per exponent.
struct ToneCurve {
  uint8_t level[256];
};
void FillToneCurve(ToneCurve& curve, double exponent);

}  // namespace wimbolt
