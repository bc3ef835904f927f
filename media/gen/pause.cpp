// The PAUSE picture: the word in light slanted letters with soft edges on
// pure black, painted from stroke shapes and supersampled.
#include "pause.h"

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

struct Pt { double x, y; };
struct Seg { Pt a, b; };

constexpr double kPiP = 3.14159265358979323846;

void Arc(std::vector<Seg>& s, double cx, double cy, double rx, double ry, double a0, double a1) {
  const int n = 24;
  Pt prev{cx + rx * std::cos(a0), cy + ry * std::sin(a0)};
  for (int i = 1; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    Pt p{cx + rx * std::cos(a), cy + ry * std::sin(a)};
    s.push_back({prev, p});
    prev = p;
  }
}

void Line(std::vector<Seg>& s, double x0, double y0, double x1, double y1) { s.push_back({{x0, y0}, {x1, y1}}); }

double DistSeg(const Pt& p, const Seg& s) {
  const double vx = s.b.x - s.a.x, vy = s.b.y - s.a.y;
  const double wx = p.x - s.a.x, wy = p.y - s.a.y;
  const double len2 = vx * vx + vy * vy;
  const double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
  const double dx = wx - t * vx, dy = wy - t * vy;
  return std::sqrt(dx * dx + dy * dy);
}

// Letter strokes in glyph units: baseline y = 0, cap height 12, y upwards.
std::vector<Seg> Letters(double* totalWidth) {
  std::vector<Seg> s;
  const double h = 12.0, gap = 3.4;
  double x = 0.0;
  // P
  Line(s, x, 0, x, h);
  Line(s, x, h, x + 5.2, h);
  Arc(s, x + 5.2, h - 3.1, 3.1, 3.1, kPiP / 2, -kPiP / 2);
  Line(s, x + 5.2, h - 6.2, x, h - 6.2);
  x += 8.3 + gap;
  // A
  Line(s, x, 0, x + 4.6, h);
  Line(s, x + 4.6, h, x + 9.2, 0);
  Line(s, x + 1.9, 4.0, x + 7.3, 4.0);
  x += 9.2 + gap;
  // U
  Line(s, x, h, x, 4.0);
  Arc(s, x + 4.0, 4.0, 4.0, 4.0, kPiP, 2 * kPiP);
  Line(s, x + 8.0, 4.0, x + 8.0, h);
  x += 8.0 + gap;
  // S: two arcs meeting in the middle
  Arc(s, x + 3.9, h - 3.0, 3.9, 3.0, 0.25, 1.5 * kPiP);
  Arc(s, x + 3.9, 3.0, 3.9, 3.0, kPiP / 2, -0.85 * kPiP);
  x += 7.8 + gap;
  // E
  Line(s, x + 7.2, h, x, h);
  Line(s, x, h, x, 0);
  Line(s, x, 0, x + 7.2, 0);
  Line(s, x, h / 2, x + 6.0, h / 2);
  x += 7.2;
  *totalWidth = x;
  return s;
}

}  // namespace

std::vector<uint8_t> PaintPause(int width, int height) {
  double glyphW;
  const std::vector<Seg> segs = Letters(&glyphW);
  const double scale = 1.12;       // pixels per glyph unit
  const double slant = 0.26;       // italic shear
  const double halfStroke = 0.95;  // half stroke width in glyph units
  const double soft = 0.55;        // edge softness in glyph units
  const double capPx = 12.0 * scale;
  const double baseline = (height + capPx) / 2.0;
  const double wordPx = glyphW * scale + capPx * slant;
  const double left = (width - wordPx) / 2.0;
  const int ss = 6;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 0);
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      double cov = 0.0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          const double X = px + (sx + 0.5) / ss, Y = py + (sy + 0.5) / ss;
          const double gy = (baseline - Y) / scale;             // glyph units, up
          const double gx = (X - left - gy * scale * slant) / scale;
          double d = 1e9;
          for (const Seg& sg : segs) d = std::min(d, DistSeg({gx, gy}, sg));
          cov += std::clamp((halfStroke - d) / soft + 0.5, 0.0, 1.0);
        }
      cov /= ss * ss;
      // Light grey letters; coverage in 12 steps keeps the file small and the edges soft.
      const double level = std::round(cov * 12.0) / 12.0;
      const uint8_t v = static_cast<uint8_t>(std::lround(level * 232.0));
      uint8_t* p = &rgb[(static_cast<size_t>(py) * width + px) * 3];
      p[0] = p[1] = p[2] = v;  // zero coverage stays exactly black
    }
  return rgb;
}

}  // namespace gen
