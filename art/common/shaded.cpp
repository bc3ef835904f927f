/*
 * Colours a letter grid from gradient inks and plots grids whose colours are already listed.
 * Shading yields a packed list, one colour per inked pixel in row order, which goes on to the fit
 * and is read back in the same order when plotted. The list carries no positions, so both sides
 * must skip the same pixels.
 */
#include "art/common/shaded.h"

#include <cmath>

#include "platform/platform.h"

namespace wimbolt {

namespace {
uint32_t Shade(const ShadeInk& ink, int x, int y) {
  const double dx = ink.x1 - ink.x0, dy = ink.y1 - ink.y0;
  const double length2 = dx * dx + dy * dy;
  double t = 0;
  if (ink.elliptic) {
    const double ex = (x - ink.x0) / dx, ey = (y - ink.y0) / dy;
    t = std::sqrt(ex * ex + ey * ey);
  } else if (length2 > 0) {
    const double px = x - ink.x0, py = y - ink.y0;
    // Squared length divides the projection: from (0,0) to (10,0), x = 5 gives 50 / 100 = 0.5.
    t = ink.radial ? std::sqrt((px * px + py * py) / length2) : (px * dx + py * dy) / length2;
  }
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  int c[3];
  // Adding 0.5 before truncation rounds to nearest: 10 to 21 at t = 0.5 gives 16.
  for (int i = 0; i < 3; ++i) c[i] = int(ink.from[i] + (ink.to[i] - ink.from[i]) * t + 0.5);  // never below 0
  // Black becomes 0x010000, because the fit treats colour 0 as one to replace.
  if (c[0] == 0 && c[1] == 0 && c[2] == 0) c[0] = 1;
  return uint32_t(c[0] << 16 | c[1] << 8 | c[2]);
}

const ShadeInk* FindInk(const ShadeInk* inks, int inkCount, char key) {
  for (int i = 0; i < inkCount; ++i)
    if (inks[i].key == key) return &inks[i];
  return nullptr;
}

constexpr int kMaxPixels = 2048;  // no shaded picture of the game is larger
}  // namespace

// Returns how many colours it wrote. For a fitted picture every letter except '.' needs an ink, or
// later colours shift onto the wrong pixels.
int ShadeColours(int width, int height, const char* const* rows, const ShadeInk* inks,
                 int inkCount, uint32_t* colours) {
  int n = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (const ShadeInk* ink = FindInk(inks, inkCount, rows[y][x])) colours[n++] = Shade(*ink, x, y);
  return n;
}

void BuildFittedShadedSprite(int number, int width, int height, const char* const* rows,
                             const ShadeInk* inks, int inkCount, const FitPart& part,
                             const uint32_t* kept, int keptCount) {
  if (BuildRememberedPainting(number)) return;
  uint32_t colours[kMaxPixels];
  ShadeColours(width, height, rows, inks, inkCount, colours);
  BuildPaintedColours(number, width, height, rows, colours, part, kept, keptCount);
}

}  // namespace wimbolt

namespace wimbolt {

void BuildListedColourSprite(int number, int width, int height, const char* const* rows,
                             const uint32_t* colours) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // A see-through cell must not advance the colour pointer.
      if (rows[y][x] == '.') continue;
      const uint32_t c = *colours++;
      PlotPixel(x, y, MakeColour(int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF));
    }
  EndDrawing();
}

}  // namespace wimbolt
