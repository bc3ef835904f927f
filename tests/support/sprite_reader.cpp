/*
 * Reduces a sprite's pixels to values a test can compare, rescanning the sprite on each call and
 * keeping nothing between calls. PixelRgb alone decides what is opaque, and the counts, box,
 * silhouette, runs and row mirroring build on it. IsMirror, SamePixels and CellUniform compare
 * whole 32-bit pixels instead, so alpha counts there too.
 */
#include "tests/support/sprite_reader.h"

#include "platform/platform.h"

namespace wimbolt::test {

int64_t PixelRgb(int sprite, int x, int y) {
  const uint32_t p = SpritePixel(sprite, x, y);
  // Any non-zero top byte is opaque: 0x01FF0000 gives 0xFF0000. The signed 64-bit result keeps -1
  // apart from black, which is 0.
  return (p >> 24) ? int64_t(p & 0xFFFFFF) : -1;
}

int OpaqueCount(int sprite) {
  int n = 0;
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    for (int x = 0; x < SpriteWidth(sprite); ++x) n += PixelRgb(sprite, x, y) >= 0;
  return n;
}

std::map<uint32_t, int> ColourHistogram(int sprite) {
  std::map<uint32_t, int> h;
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    for (int x = 0; x < SpriteWidth(sprite); ++x) {
      const int64_t c = PixelRgb(sprite, x, y);
      if (c >= 0) ++h[uint32_t(c)];
    }
  return h;
}

int CountColour(int sprite, int r, int g, int b) {
  const auto h = ColourHistogram(sprite);
  // Each component must be 0 to 255, or it spills into its neighbour; 255, 128, 0 makes 0xFF8000.
  const auto it = h.find(uint32_t(r << 16 | g << 8 | b));
  return it == h.end() ? 0 : it->second;
}

Box OpaqueBox(int sprite) {
  // Starts inside out so that the first opaque pixel sets all four edges; a blank 16 x 16 sprite
  // returns {16, 16, -1, -1}.
  Box b{SpriteWidth(sprite), SpriteHeight(sprite), -1, -1};
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    for (int x = 0; x < SpriteWidth(sprite); ++x)
      if (PixelRgb(sprite, x, y) >= 0) {
        if (x < b.left) b.left = x;
        if (y < b.top) b.top = y;
        if (x > b.right) b.right = x;
        if (y > b.bottom) b.bottom = y;
      }
  return b;
}

bool IsMirror(int a, int b) {
  const int w = SpriteWidth(a), h = SpriteHeight(a);
  // Zero width is refused, since the loops would compare nothing and report a mirror.
  if (w != SpriteWidth(b) || h != SpriteHeight(b) || w == 0) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (SpritePixel(a, x, y) != SpritePixel(b, w - 1 - x, y)) return false;
  return true;
}

bool SamePixels(int a, int b) {
  const int w = SpriteWidth(a), h = SpriteHeight(a);
  if (w != SpriteWidth(b) || h != SpriteHeight(b)) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (SpritePixel(a, x, y) != SpritePixel(b, x, y)) return false;
  return true;
}

std::vector<std::string> Silhouette(int sprite) {
  std::vector<std::string> rows;
  for (int y = 0; y < SpriteHeight(sprite); ++y) {
    std::string row;
    for (int x = 0; x < SpriteWidth(sprite); ++x) row += PixelRgb(sprite, x, y) >= 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::pair<int, int>> RowRuns(int sprite, int y) {
  std::vector<std::pair<int, int>> runs;
  const int w = SpriteWidth(sprite);
  // The body moves x, past one transparent pixel or a whole run: "..##.#" gives (2, 2) and (5, 1).
  for (int x = 0; x < w;) {
    if (PixelRgb(sprite, x, y) < 0) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < w && PixelRgb(sprite, x, y) >= 0) ++x;
    runs.emplace_back(start, x - start);
  }
  return runs;
}

bool CellUniform(int sprite, int x, int y, int w, int h) {
  const uint32_t first = SpritePixel(sprite, x, y);
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (SpritePixel(sprite, xx, yy) != first) return false;
  return true;
}

bool RowsMirrored(int sprite, int top, int bottom) {
  return RowsMirrorEachOther(sprite, sprite, top, bottom);
}

bool RowsMirrorEachOther(int a, int b, int top, int bottom) {
  // The width of a sets the axis: at width 10, column 0 meets column 9 of b.
  const int w = SpriteWidth(a);
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < w; ++x)
      if (PixelRgb(a, x, y) != PixelRgb(b, w - 1 - x, y)) return false;
  return true;
}

}  // namespace wimbolt::test
