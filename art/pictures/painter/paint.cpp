// The brush kit of the loading picture's painter (see paint.h).
#include "art/pictures/painter/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace painter {

namespace {

// Renders signed-distance shapes into a float colour canvas, with a parallel mark per pixel that
// decides whether the position ends as a colour, a black record or nothing. The shape and fill
// builders only return closures holding copies of their inputs; no pixel changes until Paint
// evaluates them. Paint blends into both arrays, the piercing functions read the colours to choose
// marks, PinColours adjusts plotted colours, and CanvasRgba turns the result into bytes. Order
// matters: piercing judges the colours present when it runs, and a later Paint that covers a pixel
// by more than half plots it again.
Rgb canvas[kHeight][kWidth];
// Holds Hole values. A pierced pixel keeps its colour in the canvas, so code that looks at colour
// alone still sees it.
uint8_t holes[kHeight][kWidth];

constexpr float kPi = 3.14159265358979f;

float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Projects p onto the segment and clamps to its ends, leaving the fraction in t. From (0,0) to
// (10,0), the point (13,4) clamps to t = 1 and gives distance 5. A segment of zero length measures
// to a.
float SegmentDistance(Pt p, Pt a, Pt b, float* t) {
  const float ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
  const float ee = ex * ex + ey * ey;
  const float h = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
  *t = h;
  const float dx = wx - ex * h, dy = wy - ey * h;
  return std::sqrt(dx * dx + dy * dy);
}

// A smooth curve through the points (Catmull-Rom); `corner` points get no
// tangent, so the curve turns sharply there.
std::vector<Pt> SmoothCurve(const std::vector<Pt>& in, bool closed) {
  std::vector<Pt> p;
  std::vector<bool> corner;
  for (const Pt& q : in) {
    // Repeats collapse into one point with a corner flag, so no zero-length segment follows. Only
    // neighbours in the list are compared: a closed outline's last point is not checked against
    // its first.
    if (!p.empty() && p.back().x == q.x && p.back().y == q.y) {
      corner.back() = true;
      continue;
    }
    p.push_back(q);
    corner.push_back(false);
  }
  const int n = int(p.size());
  if (n < 3) return p;
  auto at = [&](int i) {
    // The index can be -1, and the C++ remainder keeps the sign, hence the second modulo.
    if (closed) return p[((i % n) + n) % n];
    return p[std::clamp(i, 0, n - 1)];
  };
  auto tangent = [&](int i) {
    const int k = closed ? ((i % n) + n) % n : std::clamp(i, 0, n - 1);
    // With a zero tangent at both ends, a segment becomes a straight line.
    if (corner[k]) return Pt{0, 0};
    const Pt a = at(i - 1), b = at(i + 1);
    return Pt{(b.x - a.x) * 0.5f, (b.y - a.y) * 0.5f};
  };
  std::vector<Pt> out;
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const Pt p0 = at(i), p1 = at(i + 1), m0 = tangent(i), m1 = tangent(i + 1);
    const float len = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // About one point per 2.5 pixels of chord, at least two: a 20-pixel chord gives 8. The
    // segment's end (t = 1) is left out because the next segment starts with it.
    const int steps = std::max(2, int(len / 2.5f));
    for (int s = 0; s < steps; ++s) {
      const float t = float(s) / steps, t2 = t * t, t3 = t2 * t;
      const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2,
                  h11 = t3 - t2;
      out.push_back({h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x,
                     h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y});
    }
  }
  // An open curve has no next segment to supply its final point.
  if (!closed) out.push_back(p.back());
  return out;
}

Shape PolygonOf(std::vector<Pt> v) {
  Shape s;
  s.x0 = s.y0 = 1e9f;
  s.x1 = s.y1 = -1e9f;
  for (const Pt& q : v) {
    s.x0 = std::min(s.x0, q.x); s.y0 = std::min(s.y0, q.y);
    s.x1 = std::max(s.x1, q.x); s.y1 = std::max(s.y1, q.y);
  }
  // The points move into the closure here, so the bounds above must be taken first.
  s.dist = [v = std::move(v)](float x, float y) {
    const int n = int(v.size());
    // Keeps the squared distance and takes one root at the end. The sign starts as outside and
    // flips at each edge crossed, so areas an outline covers twice count as outside.
    float best = 1e18f, sign = 1;
    for (int i = 0, j = n - 1; i < n; j = i++) {
      const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      const float wx = x - v[i].x, wy = y - v[i].y;
      const float ee = ex * ex + ey * ey;
      const float h = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
      const float bx = wx - ex * h, by = wy - ey * h;
      best = std::min(best, bx * bx + by * by);
      // One end of the edge is inclusive and the other exclusive, so a vertex shared by two edges
      // is not counted twice.
      const bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
  };
  return s;
}

// Unsigned arithmetic wraps, so negative coordinates are fine, and the same inputs give the same
// value on each run.
uint32_t Hash(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Noise(float x, float y, int seed) {  // smooth value noise in -1..1
  // Floor, not truncation, keeps the fractions within 0..1 for negative coordinates too.
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  // Easing with zero slope at the lattice points lets neighbouring cells meet without a crease.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto v = [&](int a, int b) { return float(Hash(a, b, seed) & 0xFFFF) / 32767.5f - 1; };
  const float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
  const float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Shape Ellipse(float cx, float cy, float rx, float ry, float angleDeg) {
  const float c = std::cos(angleDeg * kPi / 180), s = std::sin(angleDeg * kPi / 180);
  // The larger radius is used both ways, so the box holds the ellipse at any angle.
  const float ext = std::max(rx, ry);
  Shape sh;
  sh.x0 = cx - ext; sh.x1 = cx + ext; sh.y0 = cy - ext; sh.y1 = cy + ext;
  sh.dist = [=](float x, float y) {
    const float u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
    const float k = std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
    // Distance scaled by the gradient: close to the true distance near the edge.
    const float gx = u / (rx * rx), gy = v / (ry * ry);
    // k is 1 on the edge and its slope is g / k, so (k - 1) * k / g estimates pixels. With radii
    // 10 and 5, a point 12 along the long axis has k = 1.2 and g = 0.12, giving 2. At the centre g
    // is 0, so the smaller radius stands in.
    const float g = std::sqrt(gx * gx + gy * gy);
    return g > 0 ? (k - 1) * k / g : -std::min(rx, ry);
  };
  return sh;
}

Shape Polygon(const std::vector<Pt>& points) { return PolygonOf(points); }

Shape Blob(const std::vector<Pt>& points) { return PolygonOf(SmoothCurve(points, true)); }

Shape Stroke(const std::vector<Pt>& points, float w0, float w1) {
  std::vector<Pt> c = SmoothCurve(points, false);
  std::vector<float> along(c.size(), 0);
  for (size_t i = 1; i < c.size(); ++i)
    along[i] = along[i - 1] + std::hypot(c[i].x - c[i - 1].x, c[i].y - c[i - 1].y);
  // The floor avoids dividing by zero when the points coincide. The point list must not be empty.
  const float total = std::max(along.back(), 1e-3f);
  Shape s;
  const float m = std::max(w0, w1) / 2 + 1;
  s.x0 = s.y0 = 1e9f;
  s.x1 = s.y1 = -1e9f;
  for (const Pt& q : c) {
    s.x0 = std::min(s.x0, q.x - m); s.y0 = std::min(s.y0, q.y - m);
    s.x1 = std::max(s.x1, q.x + m); s.y1 = std::max(s.y1, q.y + m);
  }
  s.dist = [c = std::move(c), along = std::move(along), total, w0, w1](float x, float y) {
    float best = 1e9f;
    // If fewer than two points remain after merging repeats, the loop never runs and the stroke is
    // nowhere.
    for (size_t i = 0; i + 1 < c.size(); ++i) {
      float t;
      const float d = SegmentDistance({x, y}, c[i], c[i + 1], &t);
      // The width follows the length travelled, not the point index: halfway along a stroke from 3
      // to 3.6 it is 3.3, so 1.65 is subtracted from the centre-line distance.
      const float a = (along[i] + (along[i + 1] - along[i]) * t) / total;
      best = std::min(best, d - (w0 + (w1 - w0) * a) / 2);
    }
    return best;
  };
  return s;
}

Shape Band(Pt origin, float angleDeg, float u0, float u1) {
  const float c = std::cos(angleDeg * kPi / 180), s = std::sin(angleDeg * kPi / 180);
  Shape sh;
  // A band has no end across its axis, so its box is simply far larger than the canvas; Paint
  // clips it.
  sh.x0 = sh.y0 = -1e4f;
  sh.x1 = sh.y1 = 1e4f;
  sh.dist = [=](float x, float y) {
    const float u = (x - origin.x) * c + (y - origin.y) * s;
    return std::max(u0 - u, u - u1);
  };
  return sh;
}

Shape Intersect(const Shape& a, const Shape& b) {
  // The larger distance wins, so a point must be inside both. Shapes that do not meet can give a
  // box with its sides reversed, over which loops do not run.
  return {[a, b](float x, float y) { return std::max(a.dist(x, y), b.dist(x, y)); },
          std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Shape Subtract(const Shape& a, const Shape& cut) {
  // Negating the cut's distance swaps its inside and outside. Cutting never enlarges a, so its box
  // still holds.
  return {[a, cut](float x, float y) { return std::max(a.dist(x, y), -cut.dist(x, y)); },
          a.x0, a.y0, a.x1, a.y1};
}

Shape Union(const Shape& a, const Shape& b) {
  return {[a, b](float x, float y) { return std::min(a.dist(x, y), b.dist(x, y)); },
          std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape Grow(const Shape& a, float r) {
  return {[a, r](float x, float y) { return a.dist(x, y) - r; }, a.x0 - r, a.y0 - r, a.x1 + r,
          a.y1 + r};
}

Fill Flat(Rgb c) {
  return [c](float, float, float) { return c; };
}

Fill Linear(Pt a, Rgb ca, Pt b, Rgb cb) {
  return Ramp(a, b, {{0, ca}, {1, cb}});
}

// Stops must be non-empty and ascending, and a and b must differ, since their squared distance
// divides. Two stops at the same position are fine: the earlier one takes that t, so the zero gap
// is never used as a divisor.
Fill Ramp(Pt a, Pt b, const std::vector<Stop>& stops) {
  const float ex = b.x - a.x, ey = b.y - a.y, ee = ex * ex + ey * ey;
  return [=](float x, float y, float) {
    const float t = Clamp01(((x - a.x) * ex + (y - a.y) * ey) / ee);
    if (t <= stops.front().at) return stops.front().c;
    for (size_t i = 1; i < stops.size(); ++i)
      if (t <= stops[i].at)
        return Mix(stops[i - 1].c, stops[i].c, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops.back().c;
  };
}

Fill Radial(Pt centre, float r, Rgb c0, Rgb c1, float sx, float sy) {
  return [=](float x, float y, float) {
    // Dividing by sx and sy means larger values stretch the glow along that axis.
    const float dx = (x - centre.x) / sx, dy = (y - centre.y) / sy;
    const float t = Clamp01(std::sqrt(dx * dx + dy * dy) / r);
    return Mix(c0, c1, t * t * (3 - 2 * t));
  };
}

Fill EdgeShade(Fill base, Rgb edge, float width, float inset) {
  return [=](float x, float y, float d) {
    // With width 5 and inset 4.6, d = -4.6 gives t = 1, the full edge colour; d = -7.1 gives 0.5,
    // squared to a quarter of it; from d = -9.6 inward only the base shows.
    const float t = Clamp01(1 + (d + inset) / width);
    return Mix(base(x, y, d), edge, t * t);
  };
}

// The shared and separate blotches add up, so red and green can move by 1.6 times amount and blue
// by 1.4 times. Seeds seed to seed + 3 are used, so fills with seeds closer than 4 share patterns.
Fill Mottle(Fill base, float amount, float size, int seed) {
  return [=](float x, float y, float d) {
    Rgb c = base(x, y, d);
    // One blotch shared by the three channels, and a faint one of each
    // channel's own, as pigment never mixes quite evenly.
    const float n = Noise(x / size, y / size, seed) * amount, k = amount * 0.6f;
    return Rgb{c.r + n + Noise(x / size, y / size, seed + 1) * k, c.g + n + Noise(x / size, y / size, seed + 2) * k,
               c.b + n * 0.8f + Noise(x / size, y / size, seed + 3) * k};
  };
}

void Paint(const Shape& s, const Style& st) {
  const float pad = st.soft + 1;
  const int x0 = std::max(0, int(std::floor(s.x0 - pad))), x1 = std::min(kWidth - 1, int(std::ceil(s.x1 + pad)));
  const int y0 = std::max(0, int(std::floor(s.y0 - pad))), y1 = std::min(kHeight - 1, int(std::ceil(s.y1 + pad)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = s.dist(float(x), float(y));
      // Coverage is one half on the edge, full soft / 2 inside it and zero soft / 2 outside. soft
      // must be above zero.
      const float alpha = Clamp01(0.5f - d / st.soft) * st.opacity;
      if (alpha <= 0) continue;
      // The fill runs before this pixel is written, so one that calls GetPixel here sees the paint
      // underneath.
      Rgb c = st.fill(float(x), float(y), d);
      // Outline and fill are mixed equally at depth `line`; lineSoft is the width of that
      // transition.
      if (st.line > 0) c = Mix(c, st.lineColour, Clamp01(0.5f + (d + st.line) / st.lineSoft));
      canvas[y][x] = Mix(canvas[y][x], c, alpha);
      // Solid paint over a hole closes it. With opacity of 0.5 or less, existing holes stay open.
      if (alpha > 0.5f) holes[y][x] = kPlotted;
    }
}

void ClearCanvas() {
  for (auto& row : canvas)
    for (Rgb& c : row) c = {0, 0, 0};
  for (auto& row : holes)
    for (uint8_t& h : row) h = kPlotted;
}

// Coordinates are not range-checked, and the hole mark stays as it was.
void SetPixel(int x, int y, Rgb c) { canvas[y][x] = c; }
Rgb GetPixel(int x, int y) { return canvas[y][x]; }

void Pierce(const Shape& s, int bx0, int by0, int bx1, int by1, float darkest, int blackEvery,
            bool mayTouchLight) {
  // Looks at colour alone and ignores marks, so the holes made during this scan cannot change
  // later decisions.
  auto light = [](int x, int y) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    const Rgb c = canvas[y][x];
    return std::max({c.r, c.g, c.b}) >= 60;
  };
  const int x0 = std::max({0, bx0, int(s.x0) - 1}), x1 = std::min({kWidth - 1, bx1, int(s.x1) + 1});
  const int y0 = std::max({0, by0, int(s.y0) - 1}), y1 = std::min({kHeight - 1, by1, int(s.y1) + 1});
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Rgb c = canvas[y][x];
      if (s.dist(float(x), float(y)) >= 0 || c.r >= darkest || c.g >= darkest || c.b >= darkest) continue;
      if (!mayTouchLight && (light(x - 1, y) || light(x + 1, y) || light(x, y - 1) || light(x, y + 1))) continue;
      // The hash picks the black records, so they fall on the same pixels each run. Testing
      // blackEvery first keeps zero out of the modulo and means no black records.
      holes[y][x] = (blackEvery > 0 && Hash(x, y, 7) % uint32_t(blackEvery) == 0) ? kBlackRecord : kUnplotted;
    }
}

namespace {

// A light pixel beside (x, y): one with a record, brighter than the near-black inks.
bool BesideLight(int x, int y) {
  // Unlike the test in Pierce, an already pierced neighbour does not count. The limit 59.5 is the
  // lowest value that rounds to level 60.
  auto light = [](int x, int y) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || holes[y][x] != kPlotted) return false;
    const Rgb c = canvas[y][x];
    return std::max({c.r, c.g, c.b}) >= 59.5f;
  };
  return light(x - 1, y) || light(x + 1, y) || light(x, y - 1) || light(x, y + 1);
}

}  // namespace

// Gathers all candidates before changing a mark, so sorting them into inner and beside does not
// depend on scan order. Neither `touching` nor the inner total may be negative, as both become
// sizes.
void PierceCount(const Shape& s, Box box, int unplotted, int black, int touching) {
  struct Candidate { float darkest, sum; uint32_t tie; int x, y; };
  std::vector<Candidate> inner, beside;
  for (int y = std::max(0, box.y0); y <= std::min(kHeight - 1, box.y1); ++y)
    for (int x = std::max(0, box.x0); x <= std::min(kWidth - 1, box.x1); ++x) {
      if (holes[y][x] != kPlotted || s.dist(float(x), float(y)) >= 0) continue;
      const Rgb c = canvas[y][x];
      (BesideLight(x, y) ? beside : inner).push_back({std::max({c.r, c.g, c.b}), c.r + c.g + c.b, Hash(x, y, 11), x, y});
    }
  auto darkestFirst = [](std::vector<Candidate>& v, size_t n) {
    // Brightest channel first, then the sum, then a hash, so that equal colours are picked in a
    // scattered but repeatable order.
    std::sort(v.begin(), v.end(), [](const Candidate& a, const Candidate& b) {
      if (a.darkest != b.darkest) return a.darkest < b.darkest;
      if (a.sum != b.sum) return a.sum < b.sum;
      return a.tie < b.tie;
    });
    v.resize(std::min(v.size(), n));
  };
  // Black records come from the inner pixels too: 271 unplotted with 64 touching and 16 black
  // needs 271 - 64 + 16 = 223 of them.
  const int within = unplotted - touching + black;
  // A shortage is only reported; the run goes on and marks as many as there are.
  if (beside.size() < size_t(touching) || inner.size() < size_t(within))
    std::fprintf(stderr, "wimbolt_loading_painter: %zu + %zu dark pixels in %d,%d-%d,%d for %d + %d see-through ones\n",
                 inner.size(), beside.size(), box.x0, box.y0, box.x1, box.y1, within, touching);
  darkestFirst(beside, size_t(touching));
  darkestFirst(inner, size_t(within));
  // The black records lie mixed among the unplotted positions inside the ink.
  std::sort(inner.begin(), inner.end(), [](const Candidate& a, const Candidate& b) {
    return Hash(a.x, a.y, 13) < Hash(b.x, b.y, 13);
  });
  // After the reshuffle the first `black` entries are a scattered sample, not the darkest ones. In
  // a shortage the black records are filled first.
  for (size_t i = 0; i < inner.size(); ++i) holes[inner[i].y][inner[i].x] = int(i) < black ? kBlackRecord : kUnplotted;
  for (const Candidate& c : beside) holes[c.y][c.x] = kUnplotted;
}

// `touching` is judged by the marks as they stand now, so piercing a light neighbour later can
// lower it.
void CountHoles(Box box, int* unplotted, int* black, int* touching) {
  *unplotted = *black = *touching = 0;
  for (int y = std::max(0, box.y0); y <= std::min(kHeight - 1, box.y1); ++y)
    for (int x = std::max(0, box.x0); x <= std::min(kWidth - 1, box.x1); ++x) {
      *unplotted += holes[y][x] == kUnplotted;
      *black += holes[y][x] == kBlackRecord;
      *touching += holes[y][x] == kUnplotted && BesideLight(x, y);
    }
}

// The margin of 10 keeps border pixels strictly inside, as the piercing tests skip a distance of
// zero or more.
Shape Everywhere() { return Polygon({{-10, -10}, {kWidth + 10.f, -10}, {kWidth + 10.f, kHeight + 10.f}, {-10, kHeight + 10.f}}); }

namespace {

// Rounds halves up just as CanvasRgba does, so colours are compared by the bytes that will be
// written.
int Level(float v) { return std::clamp(int(std::floor(v + 0.5f)), 0, 255); }
uint32_t Key(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
bool InBoxes(const std::vector<Box>& boxes, int x, int y) {
  for (const Box& b : boxes)
    if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) return true;
  return false;
}

}  // namespace

// Two passes: the first pulls near colours onto a pin inside its boxes, the second moves pinned
// colours out of places they do not belong. The second must come last, because a snapped pixel is
// then checked against the boxes as well.
void PinColours(const std::vector<Pin>& pins) {
  auto pinIndex = [&](uint32_t key) {
    for (size_t i = 0; i < pins.size(); ++i)
      if (Key(Level(pins[i].c.r), Level(pins[i].c.g), Level(pins[i].c.b)) == key) return int(i);
    return -1;
  };
  // Where the painting comes close to a named colour, it takes it exactly.
  for (const Pin& p : pins) {
    // A pin with reach 0 attracts nothing, but still takes part in the second pass.
    if (p.reach <= 0) continue;
    for (const Box& b : p.boxes)
      for (int y = std::max(0, b.y0); y <= std::min(kHeight - 1, b.y1); ++y)
        for (int x = std::max(0, b.x0); x <= std::min(kWidth - 1, b.x1); ++x) {
          if (holes[y][x] != kPlotted) continue;
          const Rgb c = canvas[y][x];
          const int r = Level(c.r), g = Level(c.g), bl = Level(c.b);
          // The largest channel difference counts: reach 1 round 24,24,24 takes 25,23,24 but not
          // 26,24,24. A pixel already on some pin's colour is left alone, so where two pins could
          // claim a pixel the earlier one keeps it.
          if (std::max({std::abs(r - Level(p.c.r)), std::abs(g - Level(p.c.g)), std::abs(bl - Level(p.c.b))}) > p.reach ||
              pinIndex(Key(r, g, bl)) >= 0)
            continue;
          canvas[y][x] = p.c;
        }
  }
  // Elsewhere a named colour gives way by one level.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (holes[y][x] != kPlotted) continue;
      const Rgb c = canvas[y][x];
      int v[3] = {Level(c.r), Level(c.g), Level(c.b)};
      const uint32_t key = Key(v[0], v[1], v[2]);
      bool belongs = false, named = false;
      // Does not stop at the first match, since a colour may be listed again with other boxes.
      for (const Pin& p : pins)
        if (Key(Level(p.c.r), Level(p.c.g), Level(p.c.b)) == key) {
          named = true;
          belongs |= InBoxes(p.boxes, x, y);
        }
      if (!named || belongs) continue;
      // The nearest colour that no element names: one level off on blue, green or red.
      [&] {
        // Tries blue, green, then red, down before up, and the return ends both loops. A stray
        // 62,173,72 cannot go to 62,173,71, which is pinned too, so it becomes 62,173,73. If all
        // six neighbours are refused, the pixel keeps its colour.
        for (const int channel : {2, 1, 0})
          for (const int step : {-1, 1}) {
            int w[3] = {v[0], v[1], v[2]};
            w[channel] += step;
            // Black is refused because CanvasRgba would lift it to 1,1,1, a different colour from
            // the one checked here.
            if (w[channel] < 0 || w[channel] > 255 || (w[0] | w[1] | w[2]) == 0 || pinIndex(Key(w[0], w[1], w[2])) >= 0)
              continue;
            canvas[y][x] = {float(w[0]), float(w[1]), float(w[2])};
            return;
          }
      }();
    }
}

std::vector<uint8_t> CanvasRgba() {
  std::vector<uint8_t> out(size_t(kWidth) * kHeight * 4);
  uint8_t* o = out.data();
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x, o += 4) {
      if (holes[y][x] != kPlotted) {
        o[0] = o[1] = o[2] = 0;
        // Both kinds of hole come out black; alpha alone tells a black record from a position
        // without one.
        o[3] = holes[y][x] == kBlackRecord ? 255 : 0;
        continue;
      }
      const Rgb c = canvas[y][x];
      auto level = [](float v) { return uint8_t(std::clamp(int(std::floor(v + 0.5f)), 0, 255)); };
      o[0] = level(c.r); o[1] = level(c.g); o[2] = level(c.b); o[3] = 255;
      // Only the pierced cores are black: a painted black stays just visible.
      if (o[0] == 0 && o[1] == 0 && o[2] == 0) o[0] = o[1] = o[2] = 1;
    }
  return out;
}

}  // namespace painter
