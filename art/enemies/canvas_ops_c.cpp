/*
 * Paints boxes, turned copies and mirror images on canvases, and recolours inked pixels through a
 * rule or a table of tone levels. Four-fold pictures come from repeating one quarter turn on two
 * canvases used in alternation.
 */
#include "art/enemies/canvas_ops_c.h"

#include <cmath>

namespace wimbolt {

void PaintBox(Canvas& canvas, int x0, int y0, int x1, int y1, uint32_t ink) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) PaintPixel(canvas, x, y, ink);
}

// About centre (10, 10), a = 20 and b = 0, so the pixel above it at (10, 5) lands right of it at
// (15, 10).
void PaintQuarterTurn(const Canvas& from, Canvas& to, int a, int b) {
  for (int y = 0; y < from.height; ++y)
    for (int x = 0; x < from.width; ++x)
      if (from.pixel[y][x] != kNoInk) PaintPixel(to, a - y, x - b, from.pixel[y][x]);
}

void PaintFourTurns(const Canvas& quarter, Canvas& to, int a, int b) {
  static Canvas turned[2];
  turned[0] = quarter;
  for (int k = 0; k < 4; ++k) {
    const Canvas& from = turned[k % 2];
    for (int y = 0; y < from.height; ++y)
      for (int x = 0; x < from.width; ++x)
        if (from.pixel[y][x] != kNoInk) PaintPixel(to, x, y, from.pixel[y][x]);
    if (k == 3) break;
    Canvas& next = turned[(k + 1) % 2];
    // This canvas may still hold an earlier turn, whose pixels would otherwise be turned again.
    ClearCanvas(next, from.width, from.height);
    PaintQuarterTurn(from, next, a, b);
  }
}

// With an odd width the middle column stays as it is.
void MirrorLeftHalf(Canvas& canvas) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width / 2; ++x)
      canvas.pixel[y][canvas.width - 1 - x] = canvas.pixel[y][x];
}

void DerivePixels(Canvas& canvas, PixelRule rule, const void* context) {
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x)
      if (canvas.pixel[y][x] != kNoInk) canvas.pixel[y][x] = rule(canvas.pixel[y][x], x, y, context);
}

// The exponent must not be negative, as level 0 would become infinite. Exponent 2 takes 128 to 64.
void FillToneCurve(ToneCurve& curve, double exponent) {
  for (int c = 0; c < 256; ++c)
    curve.level[c] = uint8_t(std::lround(255.0 * std::pow(c / 255.0, exponent)));
}

}  // namespace wimbolt
