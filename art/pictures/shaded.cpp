#include "art/pictures/shaded.h"

#include <cmath>

#include "platform/platform.h"

namespace wimbolt {

namespace {
uint32_t Shade(const ShadeInk& ink, int x, int y) {
  const double dx = ink.x1 - ink.x0, dy = ink.y1 - ink.y0;
  const double length2 = dx * dx + dy * dy;
  double t = 0;
  if (length2 > 0) {
    const double px = x - ink.x0, py = y - ink.y0;
    t = ink.radial ? std::sqrt((px * px + py * py) / length2) : (px * dx + py * dy) / length2;
  }
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = int(std::lround(ink.from[i] + (ink.to[i] - ink.from[i]) * t));
  if (c[0] == 0 && c[1] == 0 && c[2] == 0) c[0] = 1;
  return MakeColour(c[0], c[1], c[2]);
}
}  // namespace

void BuildShadedSprite(int number, int width, int height, const char* const* rows,
                       const ShadeInk* inks, int inkCount) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int i = 0; i < inkCount; ++i)
        if (inks[i].key == rows[y][x]) {
          PlotPixel(x, y, Shade(inks[i], x, y));
          break;
        }
  EndDrawing();
}

}  // namespace wimbolt

namespace wimbolt {

void BuildListedColourSprite(int number, int width, int height, const char* const* rows,
                             const uint32_t* colours) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (rows[y][x] == '.') continue;
      const uint32_t c = *colours++;
      PlotPixel(x, y, MakeColour(int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF));
    }
  EndDrawing();
}

}  // namespace wimbolt
