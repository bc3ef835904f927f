// More operations on the enemy canvas: filled boxes, a quarter turn, half
// mirrors and colours worked out per pixel, with the exact integer arithmetic
// that derived colour sets need.
#pragma once

#include <cstdint>

#include "art/enemies/cell_grid.h"

namespace wimbolt {

// Paints every pixel of the box x0..x1, y0..y1 (inclusive) with `ink`.
void PaintBox(Canvas& canvas, int x0, int y0, int x1, int y1, uint32_t ink);

// Paints onto `to` every inked pixel of `from` turned a clockwise quarter
// turn: pixel (x, y) lands on (a - y, x - b). For a picture centred on
// (cx, cy), a = cx + cy and b = cx - cy. Pixels already on `to` stay where
// the turned picture has none.
void PaintQuarterTurn(const Canvas& from, Canvas& to, int a, int b);
// Paints onto `to` the picture `quarter` and its turns by one, two and three
// quarters, for pictures with four-fold symmetry drawn from one quarter.
void PaintFourTurns(const Canvas& quarter, Canvas& to, int a, int b);

// The right half becomes the mirror image of the left half: pixel
// width - 1 - x shows pixel x.
void MirrorLeftHalf(Canvas& canvas);

// Pixel (x, y) of `canvas` takes rule(pixel, x, y, context) wherever it is
// inked; a rule returning kNoInk empties the pixel.
using PixelRule = uint32_t (*)(uint32_t ink, int x, int y, const void* context);
void DerivePixels(Canvas& canvas, PixelRule rule, const void* context);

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
