/*
 * Turns character-map pictures into sprites coloured by gradients. ShadeColours computes one
 * packed 0xRRGGBB value per cell whose character has an ink, FitColours may then adjust that list
 * towards a wanted number of colours and a maximum use of each, and PlotShaded draws it. The list
 * holds no coordinates, so shading and plotting must walk the same rows with the same inks in the
 * same order. BuildListedColourSprite skips the gradient and plots a list its caller supplies.
 */
#include "art/pictures/shaded.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"

namespace wimbolt {

namespace {
// Finds how far the pixel lies along the ink's gradient, as t from 0 to 1, and blends from and to
// by it. The elliptic case divides by dx and dy separately, so neither may be zero; otherwise a
// zero-length axis leaves t at 0, the from colour.
uint32_t Shade(const ShadeInk& ink, int x, int y) {
  const double dx = ink.x1 - ink.x0, dy = ink.y1 - ink.y0;
  const double length2 = dx * dx + dy * dy;
  double t = 0;
  if (ink.elliptic) {
    const double ex = (x - ink.x0) / dx, ey = (y - ink.y0) / dy;
    t = std::sqrt(ex * ex + ey * ey);
  } else if (length2 > 0) {
    const double px = x - ink.x0, py = y - ink.y0;
    // The linear case projects the pixel onto the axis: with an axis from (0,0) to (10,0), x = 5
    // gives 50 / 100 = 0.5.
    t = ink.radial ? std::sqrt((px * px + py * py) / length2) : (px * dx + py * dy) / length2;
  }
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = int(ink.from[i] + (ink.to[i] - ink.from[i]) * t + 0.5);  // never below 0
  // Pure black becomes 0x010000; Unused refuses black as well.
  if (c[0] == 0 && c[1] == 0 && c[2] == 0) c[0] = 1;
  return uint32_t(c[0] << 16 | c[1] << 8 | c[2]);
}

const ShadeInk* FindInk(const ShadeInk* inks, int inkCount, char key) {
  for (int i = 0; i < inkCount; ++i)
    if (inks[i].key == key) return &inks[i];
  return nullptr;
}

void PlotShaded(int number, int width, int height, const char* const* rows, const ShadeInk* inks,
                int inkCount, const uint32_t* colours) {
  NewSprite(number, width, height);
  BeginDrawing(SpriteDrawTarget(number));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (FindInk(inks, inkCount, rows[y][x]) != nullptr) {
        const uint32_t c = *colours++;
        PlotPixel(x, y, MakeColour(int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF));
      }
  EndDrawing();
}

// How many pixels carry each colour: a small open-addressed table.
constexpr int kMaxPixels = 2048;
constexpr int kTableSize = 4096;
struct ColourUse {
  uint32_t key[kTableSize] = {};  // colour + 1; 0 for a free slot
  int count[kTableSize] = {};
  // The multiplied hash keeps its top 12 bits, matching the 4096 slots, and collisions step on to
  // the next slot. The loop needs a free slot to end on, so the table must never fill. Keys stay
  // when their count drops to 0, which keeps the probe chains whole.
  uint32_t Slot(uint32_t colour) const {
    uint32_t slot = (colour * 2654435761u) >> 20;
    while (key[slot] != 0 && key[slot] != colour + 1) slot = (slot + 1) & (kTableSize - 1);
    return slot;
  }
  int& operator[](uint32_t colour) {
    const uint32_t slot = Slot(colour);
    key[slot] = colour + 1;
    return count[slot];
  }
  int Get(uint32_t colour) const { return count[Slot(colour)]; }
};

// Nudges in order of size: every step of up to four levels per channel,
// smallest total first.
struct Nudge {
  int8_t d[3];
};
constexpr int kReach = 4, kSide = 2 * kReach + 1, kNudges = kSide * kSide * kSide - 1;
const Nudge* Nudges() {
  static Nudge nudges[kNudges];
  static bool made = false;
  if (!made) {
    int n = 0;
    for (int i = 0; i < kNudges + 1; ++i) {
      const int r = i / (kSide * kSide) - kReach, g = i / kSide % kSide - kReach, b = i % kSide - kReach;
      if (r != 0 || g != 0 || b != 0) nudges[n++] = {{int8_t(r), int8_t(g), int8_t(b)}};
    }
    auto size = [](const Nudge& u) { return std::abs(u.d[0]) + std::abs(u.d[1]) + std::abs(u.d[2]); };
    // Being stable, the sort keeps equal sizes in generation order, so the first nudge tried is
    // one less red.
    std::stable_sort(nudges, nudges + kNudges, [&](const Nudge& a, const Nudge& b) { return size(a) < size(b); });
    made = true;
  }
  return nudges;
}

int Distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s < 24; s += 8) d += std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF));
  return d;
}

struct Fitter {
  const ColourFit& fit;
  ColourUse use{};
  int distinct = 0;

  bool Kept(uint32_t c) const {
    for (int i = 0; i < fit.keptCount; ++i)
      if (fit.kept[i] == c) return true;
    return false;
  }
  // The nearest colour no pixel uses yet.
  uint32_t Unused(uint32_t c) {
    const int r = int(c >> 16), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
    auto usable = [&](int nr, int ng, int nb) {
      const int lo = fit.lowest, hi = fit.highest;
      // These limits must lie within 0 to 255, or the packed channels would run into each other.
      if (nr < lo || ng < lo || nb < lo || nr > hi || ng > hi || nb > hi) return false;
      if (nr == 0 && ng == 0 && nb == 0) return false;
      const uint32_t n = uint32_t(nr << 16 | ng << 8 | nb);
      return use.Get(n) == 0 && !Kept(n);
    };
    if (fit.grey) {
      // The same step on all three channels keeps a grey grey; at each distance lighter is tried
      // before darker.
      for (int d = 1; d < 256; ++d)
        for (int s : {d, -d})
          if (usable(r + s, g + s, b + s)) return uint32_t((r + s) << 16 | (g + s) << 8 | (b + s));
      return c;
    }
    const Nudge* nudges = Nudges();
    for (int i = 0; i < kNudges; ++i) {
      const int nr = r + nudges[i].d[0], ng = g + nudges[i].d[1], nb = b + nudges[i].d[2];
      if (usable(nr, ng, nb)) return uint32_t(nr << 16 | ng << 8 | nb);
    }
    return c;
  }
  // Keeps distinct equal to the number of colours in use. If Unused found nothing and returned the
  // pixel's own colour, the two counts cancel and nothing changes.
  void Move(uint32_t& pixel, uint32_t to) {
    if (use[to]++ == 0) ++distinct;
    if (--use[pixel] == 0) --distinct;
    pixel = to;
  }
};
}  // namespace

// Returns the number of colours written; the caller must provide room for one per inked cell.
int ShadeColours(int width, int height, const char* const* rows, const ShadeInk* inks,
                 int inkCount, uint32_t* colours) {
  int n = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (const ShadeInk* ink = FindInk(inks, inkCount, rows[y][x])) colours[n++] = Shade(*ink, x, y);
  return n;
}

void FitColours(uint32_t* colours, int count, const ColourFit& fit) {
  if (count > kMaxPixels) return;  // no picture of the game is this large
  Fitter f{fit};
  static bool pinned[kMaxPixels];
  int most = 0;
  for (int i = 0; i < count; ++i) {
    // Pixels that start on a kept colour are pinned and never change. Unused avoids kept colours
    // too, so no other pixel joins them.
    pinned[i] = f.Kept(colours[i]);
    if (f.use[colours[i]]++ == 0) ++f.distinct;
  }
  for (int i = 0; i < count; ++i)
    if (!pinned[i]) most = std::max(most, f.use.Get(colours[i]));
  // Too many pixels on one colour: the later ones move on.
  ColourUse seen;
  // With maxUse 3 and five pixels on one colour, the first three stay and the last two move.
  for (int i = 0; i < count; ++i)
    if (!pinned[i] && ++seen[colours[i]] > fit.maxUse) f.Move(colours[i], f.Unused(colours[i]));
  // Too few colours: repeated ones hand pixels on, the commonest first.
  for (int limit = std::min(most, fit.maxUse); limit > 1 && f.distinct < fit.distinct; --limit) {
    for (int i = 0; i < count && f.distinct < fit.distinct; ++i)
      if (!pinned[i] && f.use.Get(colours[i]) >= limit) f.Move(colours[i], f.Unused(colours[i]));
  }
  // Too many colours: a pixel alone in its colour joins its nearest neighbour.
  if (f.distinct > fit.distinct) {
    // Neighbour pairs, nearest first: distance above, pixel index below.
    static uint32_t order[kMaxPixels];
    const int pairs = count - 1;
    // The index fits the low 11 bits because count is at most 2048: distance 6 at index 5 packs to
    // 12293. Neighbours are adjacent in the list, so a row's last pixel pairs with the next row's
    // first.
    for (int i = 0; i < pairs; ++i) order[i] = uint32_t(Distance(colours[i], colours[i + 1])) << 11 | uint32_t(i);
    std::sort(order, order + pairs);
    for (int k = 0; k < pairs && f.distinct > fit.distinct; ++k) {
      const int i = int(order[k] & 0x7FF);
      for (int from : {i, i + 1}) {
        uint32_t& pixel = colours[from];
        const uint32_t to = colours[from == i ? i + 1 : i];
        // Counts are checked again because earlier merges change them. Only a pixel alone in its
        // colour may move, so each merge removes exactly one colour.
        if (to == pixel || pinned[from] || f.Kept(to) || f.use.Get(pixel) != 1 || f.use.Get(to) >= fit.maxUse) continue;
        f.Move(pixel, to);
        break;
      }
    }
  }
}

void BuildShadedSprite(int number, int width, int height, const char* const* rows,
                       const ShadeInk* inks, int inkCount) {
  uint32_t colours[kMaxPixels];
  ShadeColours(width, height, rows, inks, inkCount, colours);
  PlotShaded(number, width, height, rows, inks, inkCount, colours);
}

void BuildFittedShadedSprite(int number, int width, int height, const char* const* rows,
                             const ShadeInk* inks, int inkCount, const ColourFit& fit) {
  uint32_t colours[kMaxPixels];
  const int count = ShadeColours(width, height, rows, inks, inkCount, colours);
  FitColours(colours, count, fit);
  PlotShaded(number, width, height, rows, inks, inkCount, colours);
}

}  // namespace wimbolt

namespace wimbolt {

// Takes one colour per cell that is not '.', row by row, so the list must follow that order.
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
