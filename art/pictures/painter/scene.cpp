// The loading picture: the workman on the lawn at his ladder, a bee in the
// striped sky, and two white brick walls at the right, the upper one with a
// big red heart in front of it, the lower one cracked and signed. Painted
// back to front: sky, upper wall, heart, lawn, lower wall, ladder, workman,
// bee, signature. Coordinates are pixels of the 380 x 551 picture.
#include "art/pictures/painter/scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "art/pictures/painter/paint.h"

namespace painter {

namespace {

// ---- shared inks ------------------------------------------------------------------
constexpr Rgb kInk{9, 8, 8};              // near-black outlines
constexpr Rgb kInkCore{4, 3, 3};          // the darkest middle of a thick outline
constexpr Rgb kGrass{64, 175, 73};
constexpr Rgb kGrassInk{20, 25, 18};      // the blades' strokes
constexpr Rgb kGrassFringe{29, 74, 30};   // dark green round what stands in the grass
constexpr Rgb kWallWhite{226, 227, 229};
constexpr Rgb kWallShaded{153, 135, 125};
constexpr Rgb kMortar{18, 16, 16};

Style Ink(Fill fill, float line, float soft = 2.5f) {
  Style s{fill, soft, line, kInk};
  return s;
}

// ---- sky ----------------------------------------------------------------------------
// Scan lines from one base colour (0, G, B) that follows a profile in
// s = y - 0.0092 x: odd rows carry the base, even rows the base lightened
// halfway to white; row 0 is a plain light blue.
struct SkyKey { float s, g, b; };
constexpr SkyKey kSkyProfile[] = {
    {0, 67, 255}, {127, 182, 255}, {211, 42, 167}, {294, 181, 255}, {389, 41, 167}, {421, 44, 186},
};
constexpr int kSkyKeys = sizeof kSkyProfile / sizeof kSkyProfile[0];

void SkyBase(float s, int* g, int* b) {
  // Before the first key and after the last, the end stretches run on with their slopes.
  int k = 0;
  while (k < kSkyKeys - 2 && s > kSkyProfile[k + 1].s) ++k;
  const SkyKey& p = kSkyProfile[k];
  const SkyKey& q = kSkyProfile[k + 1];
  const float t = (s - p.s) / (q.s - p.s);
  *g = int(std::floor(p.g + (q.g - p.g) * t + 0.5f));
  *b = int(std::floor(p.b + (q.b - p.b) * t + 0.5f));
}

void PaintSky() {
  for (int x = 0; x < kWidth; ++x) SetPixel(x, 0, {127, 161, 255});
  for (int y = 1; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int g, b;
      SkyBase(float(y) - 0.0092f * float(x), &g, &b);
      if (y % 2 == 1)
        SetPixel(x, y, {0, float(g), float(b)});
      else
        SetPixel(x, y, {127, float((g + 255) / 2), float((b + 255) / 2)});
    }
}

// ---- brick walls ------------------------------------------------------------------
// A bed joint: the line y = y0 + slope * (x - x0).
struct Joint {
  float x0, y0, slope;
  float At(float x) const { return y0 + slope * (x - x0); }
};

// One face of a wall: dark mortar over the whole face, then each brick of each
// course (between two bed joints, from one head joint to the next) laid on it
// a little smaller, so the mortar shows as soft dark lines between them.
struct BrickFace {
  Shape face;
  float left, right;                        // the face's extent in x
  std::vector<Joint> beds;                   // from the top
  std::vector<std::vector<float>> heads;     // head joints of each course
  std::vector<Rgb> bricks;                   // brick colours, used in turn
  Rgb shade;                                 // toward the mortar
};

void PaintBrickFace(const BrickFace& f) {
  Paint(f.face, Style{Mottle(Flat(kMortar), 3, 3, 41), 1.6f});
  int colour = 0;
  for (size_t c = 0; c + 1 < f.beds.size(); ++c) {
    std::vector<float> xs{f.left - 30};
    for (float h : f.heads[c]) xs.push_back(h);
    xs.push_back(f.right + 30);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      const float a = xs[i], b = xs[i + 1];
      const Shape brick = Grow(Polygon({{a, f.beds[c].At(a)}, {b, f.beds[c].At(b)},
                                        {b, f.beds[c + 1].At(b)}, {a, f.beds[c + 1].At(a)}}),
                               -2.1f);
      const Rgb base = f.bricks[colour++ % f.bricks.size()];
      // Each brick a little lighter at its upper left, where the light comes from.
      const float top = f.beds[c].At(a), bottom = f.beds[c + 1].At(b);
      const Fill lit = Linear({a, top}, Mix(base, {255, 255, 255}, 0.01f), {b, bottom}, Mix(base, f.shade, 0.02f));
      Paint(Intersect(brick, Grow(f.face, -1)), Style{EdgeShade(Mottle(lit, 0.35f, 6, int(c * 7 + i)), f.shade, 3.5f), 2.0f});
    }
  }
}

// ---- upper wall ---------------------------------------------------------------------
// The coping runs along the top; under it the corner turns along a dark line,
// grey-brown bricks on the left face, white ones on the front face.
void PaintUpperWall() {
  // Left face, its bricks sloping down toward the corner by 1 in 5.
  // Its foot, hidden by the grass, goes no lower than row 395.
  BrickFace left{Polygon({{131, 186}, {201, 196}, {206, 335}, {208, 394.5f}, {138, 394.5f}, {136, 215}, {131, 200}}),
                 131, 204,
                 {{134, 180, 0.2f}, {134, 230, 0.2f}, {134, 273, 0.2f}, {134, 318, 0.2f}, {134, 362, 0.2f},
                  {134, 420, 0.2f}},
                 {{}, {151, 192}, {176}, {155, 194}, {178}},
                 {kWallShaded, {152, 134, 124}, {151, 133, 123}, kWallShaded},
                 {118, 102, 94}};
  PaintBrickFace(left);
  // A soft shade under the coping's end.
  Paint(Polygon({{128, 186}, {201, 195}, {202, 212}, {128, 200}}),
        Style{Linear({0, 190}, {112, 97, 90}, {0, 208}, kWallShaded), 4, 0, kInk, 1.2f, 0.7f});

  // Front face: courses slope up away from the corner, ever steeper lower down.
  BrickFace front{Polygon({{201, 190}, {380, 170}, {380, 394.5f}, {208, 394.5f}, {206, 335}}),
                  203, 379,
                  {{379, 184.5f, -0.103f}, {379, 209, -0.15f}, {379, 242.5f, -0.21f}, {376, 280, -0.3015f},
                   {376, 311, -0.385f}, {376, 346, -0.47f}},
                  {{262, 341}, {229, 300, 368}, {258, 334}, {231, 297, 357}, {265, 330}},
                  {kWallWhite, {225, 226, 228}, {224, 225, 227}, {223, 224, 226}, kWallWhite},
                  {196, 196, 203}};
  PaintBrickFace(front);
  // The coping's shadow on the wall, a grey-brown strip under its front band.
  Paint(Polygon({{201, 192}, {380, 174}, {380, 182.5f}, {201, 202.5f}}),
        Style{Flat({151, 133, 123}), 1.6f});

  // The corner: a near-black line down to the grass.
  Paint(Stroke({{200, 200}, {203, 270}, {206, 335}, {207.5f, 392}}, 4, 5),
        Style{Radial({0, 0}, 1, kInkCore, kInk), 1.5f});

  // Coping: white top strip, light warm grey front band, grey-brown end block.
  const Shape end = Blob({{117, 159}, {117, 159}, {200, 163}, {200, 163}, {201, 195}, {201, 195},
                          {131, 190}, {124, 186}, {119, 180}, {117, 172}, {117, 172}});
  Paint(end, Ink(EdgeShade(Mottle(Flat(kWallShaded), 1.2f, 9, 3), {120, 104, 96}, 4), 3));
  const Shape band = Polygon({{199, 163}, {381, 155}, {381, 176}, {199, 195}});
  Paint(band, Ink(Mottle(Ramp({0, 160}, {0, 196},
                       {{0, {182, 174, 172}}, {0.3f, {180, 172, 170}}, {0.7f, {179, 171, 169}},
                        {1, {178, 170, 168}}}),
                         1, 7, 51),
                  3));
  const Shape top = Polygon({{117, 157}, {381, 149}, {381, 156}, {200, 164}, {117, 161}});
  Paint(top, Ink(Linear({117, 0}, {224, 225, 227}, {380, 0}, {233, 234, 236}), 2.4f));
  // The coping's corner edge, between its end block and its front band.
  Paint(Stroke({{200, 162}, {200.5f, 195}}, 3.5f, 3.5f), Style{Flat(kInk), 1.2f});
  // Mortar of the coping's slabs.
  for (float x : {262.f, 335.f})
    Paint(Stroke({{x, 158 - (x - 200) * 0.04f}, {x + 1, 190 - (x - 200) * 0.1f}}, 3, 3),
          Style{Flat(kInk), 1.4f});
}

// ---- heart -------------------------------------------------------------------------
const std::vector<Pt> kHeartOutline = {
    {278, 196}, {278, 196}, {290, 183}, {305, 176}, {322, 173}, {338, 173.5f}, {353, 178},
    {365, 189}, {371, 205}, {371, 224}, {365, 246}, {352, 267}, {334, 286}, {311, 303},
    {287, 316}, {287, 316}, {271, 302}, {249, 287}, {228, 270}, {212, 252}, {206, 233},
    {208, 213}, {218, 198}, {233, 191}, {250, 191}, {266, 194},
};

// A rim painted inside the edge of `shape`, `width` pixels wide, from `outer`
// at the edge to `inner` where it meets what it rims.
void Rim(const Shape& shape, float width, Rgb outer, Rgb inner) {
  constexpr float kSoft = 1.3f;
  // Both ends of the ramp lie where the rim is fully opaque.
  const Fill ramp = [=](float x, float y, float) {
    const float t = std::clamp((-shape.dist(x, y) - kSoft / 2) / (width - kSoft), 0.f, 1.f);
    return Mix(outer, inner, t);
  };
  Paint(Subtract(shape, Grow(shape, -width)), Style{ramp, kSoft});
}

void PaintHeart() {
  const Shape heart = Blob(kHeartOutline);
  // Lit from the upper right: bright red there, dark red at the lower left.
  const Fill red = Ramp({352, 180}, {232, 292},
                        {{0, {230, 36, 30}}, {0.18f, {196, 6, 4}}, {0.32f, {175, 0, 0}},
                         {0.55f, {146, 4, 0}}, {0.75f, {118, 6, 0}}, {0.88f, {110, 6, 0}},
                         {1, {89, 3, 0}}});
  Paint(heart, Style{EdgeShade(Mottle(red, 1.4f, 6, 31), {62, 2, 0}, 9), 2.2f, 3.2f, {28, 2, 2}, 1.6f});
  const Shape inside = Grow(heart, -4);
  // A magenta reflection along the lower left.
  Paint(Intersect(Stroke({{214, 236}, {224, 258}, {246, 280}, {272, 299}}, 9, 5), inside),
        Style{Flat({168, 24, 92}), 6, 0, kInk, 1, 0.55f});
  // A softer light along the right side.
  Paint(Intersect(Stroke({{366, 214}, {360, 245}, {342, 270}}, 7, 3), inside),
        Style{Flat({214, 40, 36}), 6, 0, kInk, 1, 0.6f});
  // The gloss on the right lobe: pink fading into the red, a white core.
  Paint(Ellipse(341, 200, 21, 18, -12), Style{Flat({229, 157, 142}), 9});
  Paint(Ellipse(340, 195, 17, 11, -12), Style{Flat({235, 191, 186}), 5});
  Paint(Ellipse(340, 192.5f, 13.5f, 8, -10), Style{Flat({242, 226, 226}), 2.2f});
  Paint(Ellipse(357, 214, 3, 2.2f, -30), Style{Flat({240, 200, 196}), 1.5f});

  // Two big white eyes, the larger right one in front; green irises on the
  // inner sides, so the heart looks cross-eyed.
  struct Eye { float cx, cy, rx, ry, ix, iy, ir; };
  const Eye eyes[2] = {{261, 225.5f, 12, 13, 271, 227, 4.5f}, {297.5f, 219.5f, 15.5f, 17.5f, 294, 224, 4.2f}};
  for (const Eye& e : eyes) {
    const Shape white = Ellipse(e.cx, e.cy, e.rx, e.ry, 0);
    Paint(white, Style{EdgeShade(Linear({e.cx, e.cy - e.ry}, {196, 190, 214}, {e.cx, e.cy}, {230, 229, 236}),
                                 {176, 170, 200}, 4.5f, 2.2f),
                       1.5f});
    Rim(white, 2.8f, {41, 0, 0}, {66, 0, 0});
    const Shape iris = Intersect(Ellipse(e.ix, e.iy, e.ir, e.ir * 0.95f), Grow(white, -2.2f));
    Paint(iris, Style{Radial({e.ix, e.iy}, e.ir, {31, 58, 15}, {78, 146, 44}), 1.2f});
    Paint(Ellipse(e.ix, e.iy, 1.4f, 1.4f), Style{Flat({31, 58, 15}), 0.6f});
    Paint(Ellipse(e.ix - 1.5f, e.iy - 1.6f, 1.2f, 1.1f), Style{Flat({236, 240, 236}), 1});
  }
  // The smile: a small crooked stroke below the right eye.
  Paint(Stroke({{300, 269.5f}, {299.5f, 278}, {296, 287}, {291, 292.5f}, {288.5f, 293}}, 3, 3.6f),
        Style{Flat({37, 2, 0}), 1.5f});
}

// The darkest cores of the mortar joints and the coping's outlines show the
// black behind the picture, where the heart and the grass in front leave them.
void PierceUpperWallMortar() {
  PierceCount(Subtract(Everywhere(), Grow(Blob(kHeartOutline), 2)), {254, 160, 379, 328}, 37, 18);
}

// ---- lawn ---------------------------------------------------------------------------
// The blades' tips and the valleys between them, left to right.
const std::vector<Pt> kLawnEdge = {
    {-6, 452}, {-3, 414}, {5, 437}, {14, 399}, {24, 438}, {32, 421}, {40, 437}, {47, 397},
    {57, 439}, {65, 412}, {72, 444}, {78, 441}, {84, 446}, {90, 405}, {97, 440}, {107, 425},
    {116, 440}, {128, 414}, {140, 432}, {150, 408}, {160, 426}, {171, 399}, {180, 414},
    {185, 392}, {194, 397}, {203, 380}, {210, 398}, {221, 373}, {229, 391}, {240, 369},
    {247, 386}, {258, 360}, {266, 379}, {278, 352}, {284, 371}, {296, 346}, {303, 365},
    {315, 340}, {321, 358}, {333, 335}, {339, 352}, {351, 328}, {357, 345}, {368, 323},
    {372, 337}, {375, 319}, {382, 334}, {386, 318}, {386, 560}, {-6, 560},
};

Shape LawnShape() {
  // Each blade's sides bulge a little, so the blades read as plump leaves
  // with sharp tips and sharp valleys between them.
  std::vector<Pt> p;
  for (size_t i = 0; i < kLawnEdge.size(); ++i) {
    const Pt q = kLawnEdge[i];
    const bool fringe = q.y < 450 && q.x > -6 && q.x < 386;
    p.push_back(q);
    if (fringe) p.push_back(q);
    if (!fringe || i + 1 >= kLawnEdge.size() || kLawnEdge[i + 1].y >= 450) continue;
    const Pt n = kLawnEdge[i + 1];
    const float dx = n.x - q.x, dy = n.y - q.y, len = std::hypot(dx, dy);
    // Outward is the side of the edge facing up, away from the lawn.
    Pt out{dy / len, -dx / len};
    if (out.y > 0) out = {-out.x, -out.y};
    const float bulge = 0.09f * len;
    p.push_back({(q.x + n.x) / 2 + out.x * bulge, (q.y + n.y) / 2 + out.y * bulge});
  }
  return Blob(p);
}

void PaintLawn() {
  // Below row 429 the gaps between the blades at the left end in dark wedges.
  Paint(Polygon({{-4, 429.5f}, {100, 429.5f}, {100, 455}, {-4, 455}}),
        Style{Linear({0, 429}, {14, 30, 44}, {0, 443}, {7, 9, 7}), 1.6f});
  // The shaded grass at the upper wall's foot, behind the blades and the workman.
  Paint(Polygon({{126, 394.5f}, {216, 394.5f}, {216, 410}, {126, 410}}), Style{Flat(kGrassFringe), 1});
  const Shape lawn = LawnShape();
  Paint(lawn, Style{Flat(kGrass), 2.2f, 3.6f, kGrassInk, 2.2f});
  // Patches with straight seams in the upper part.
  const Shape inner = Grow(lawn, -4.5f);
  struct Patch { std::vector<Pt> corners; Rgb c; };
  const Patch patches[] = {
      {{{0, 452}, {60, 450}, {48, 470}, {0, 472}}, {63, 174, 72}},
      {{{95, 445}, {200, 420}, {205, 448}, {110, 460}}, {62, 173, 71}},
      {{{200, 392}, {300, 366}, {320, 400}, {215, 415}}, {63, 174, 72}},
      {{{300, 352}, {380, 330}, {380, 372}, {318, 380}}, {62, 173, 72}},
      {{{222, 380}, {296, 358}, {300, 366}, {226, 388}}, {62, 172, 71}},
      {{{10, 462}, {80, 455}, {90, 460}, {20, 470}}, {62, 172, 71}},
  };
  const Shape upperPart = Polygon({{-4, 335.5f}, {384, 335.5f}, {384, 459.5f}, {-4, 459.5f}});
  for (const Patch& p : patches) Paint(Intersect(Intersect(Polygon(p.corners), inner), upperPart), Style{Flat(p.c), 0.7f});
  // Light along each blade below its tip.
  for (size_t i = 1; i + 3 < kLawnEdge.size(); i += 2) {
    const Pt t = kLawnEdge[i];
    if (t.y > 446) continue;
    Paint(Intersect(Stroke({{t.x + 0.5f, t.y + 5}, {t.x - 0.5f, t.y + 11}, {t.x - 2, t.y + 17}}, 1.2f, 2.4f), Grow(lawn, -3.2f)),
          Style{Flat({122, 206, 106}), 1.4f, 0, kInk, 1, 0.55f});
  }
  // The inner strokes of the blades, from each valley down into the lawn.
  for (size_t i = 2; i + 1 < kLawnEdge.size() - 3; i += 2) {
    const Pt v = kLawnEdge[i];
    if (v.y > 449) continue;
    const Pt t = kLawnEdge[i + 1];
    Paint(Intersect(Stroke({{v.x, v.y}, {v.x + (t.x - v.x) * 0.25f, v.y + 9}}, 2.6f, 0.8f), lawn),
          Style{Flat({29, 49, 27}), 1.2f});
  }
}

// Dark green round a foot that stands in the grass.
void Fringe(const Shape& footprint, float width) {
  Paint(Intersect(Grow(footprint, width), Grow(LawnShape(), -2)), Style{Flat(kGrassFringe), 1.6f});
}

// ---- ladder -------------------------------------------------------------------------
// Only the right-hand rail is in the picture, leaning with its top to the left;
// the rungs run out of the left edge, thicker lower down as the ladder comes nearer.
float RailX(float y) { return 22.5f + 0.0706f * (y - 35); }

struct Rung {
  float core0, core1, rim0, rim1;  // rows of the dark core, rows with the rim
  Pt bolt;
  Rgb boltLight;
};
const Rung kRungs[7] = {
    {65, 67, 61, 71, {25, 65}, {150, 147, 143}},     {102, 105, 98, 108, {27, 102}, {168, 165, 162}},
    {144, 148, 142, 151, {30, 145}, {144, 141, 138}}, {193, 197, 188, 203, {34, 193}, {191, 188, 185}},
    {247, 253, 243, 258, {37, 250}, {182, 178, 175}}, {314, 320, 307, 326, {42, 316}, {169, 165, 166}},
    {392, 401, 385, 406, {48, 396}, {211, 209, 210}},
};

void PaintLadder() {
  for (int i = 0; i < 7; ++i) {
    const Rung& r = kRungs[i];
    const float h = r.rim1 - r.rim0, c0 = (r.core0 - r.rim0) / h, c1 = (r.core1 - r.rim0) / h;
    const Rgb core = i == 6 ? Rgb{6, 7, 9} : Rgb{16, 22, 30};
    const Fill bar = Ramp({0, r.rim0}, {0, r.rim1},
                          {{0, {78, 86, 96}}, {c0 * 0.5f, {64, 72, 81}}, {c0, core},
                           {(c0 + c1) / 2, i == 6 ? core : Rgb{24, 35, 46}}, {c1, core},
                           {c1 + (1 - c1) * 0.35f, {44, 52, 61}}, {1, {36, 42, 50}}});
    const float x1 = RailX(r.core1);
    Paint(Polygon({{-6, r.rim0 + 0.6f}, {x1, r.rim0 + 0.6f}, {x1, r.rim1 - 0.6f}, {-6, r.rim1 - 0.6f}}),
          Style{bar, 2.6f});
  }
  Paint(Stroke({{-4, 201}, {RailX(201), 201}}, 1.6f, 1.6f), Style{Flat({20, 26, 33}), 1});

  Fringe(Stroke({{RailX(455), 455}, {RailX(468), 468}}, 6, 7), 1.5f);
  // The rail: a near-black core in a soft dark rim, its top rounded, its foot
  // fading into the grass.
  const std::vector<Pt> rail = {{22, 29}, {RailX(150), 150}, {RailX(300), 300}, {RailX(468), 468}};
  Paint(Stroke({{22, 29}, {RailX(150), 150}, {RailX(300), 300}, {RailX(460), 460}}, 6, 11), Style{Flat({48, 52, 58}), 3, 0, kInk, 1, 0.55f});
  Paint(Stroke(rail, 2.2f, 6.5f), Style{EdgeShade(Flat({3, 3, 3}), {24, 24, 24}, 1.6f), 1.6f});
  for (float y0 : {90.f, 210.f, 330.f})
    Paint(Stroke({{RailX(y0) + 2.5f + y0 / 200, y0}, {RailX(y0 + 60) + 2.8f + y0 / 200, y0 + 60}}, 1.4f, 1.4f),
          Style{Flat({168, 170, 176}), 1.3f, 0, kInk, 1, 0.75f});

  // A bolt head at each joint: a light grey oval in a dark ring.
  for (int i = 0; i < 7; ++i) {
    const Rung& r = kRungs[i];
    const float w = 1 + 0.25f * i, hh = 2 + 0.75f * i;
    Paint(Ellipse(r.bolt.x, r.bolt.y, w + 2, hh + 2), Style{Flat({14, 14, 16}), 1.3f});
    Paint(Ellipse(r.bolt.x, r.bolt.y, w + 0.3f, hh + 0.3f),
          Style{Radial(r.bolt, hh + 1, r.boltLight, {92, 92, 98}, 0.6f, 1), 1.1f});
  }
  // The foot sinks into the grass.
  Paint(Ellipse(53, 471, 8, 4.5f), Style{Flat(kGrass), 5, 0, kInk, 1, 0.95f});
}

// The rail's core and the bottom rung's core line show the black behind the
// picture, once the workman's hand is painted over the rail.
void PierceLadder() {
  const Shape bottomRung = Polygon({{-1, 395.5f}, {41.5f, 395.5f}, {41.5f, 397.5f}, {-1, 397.5f}});
  PierceCount(bottomRung, {0, 396, 41, 397}, 45, 25);
  PierceCount(Subtract(Stroke({{RailX(220), 220}, {RailX(462), 462}}, 1.2f, 3.6f), bottomRung), {26, 220, 53, 462}, 79, 17);
}

// ---- lower wall ---------------------------------------------------------------------
void PaintLowerWall() {
  const Shape silhouette = Polygon({{200, 408}, {381, 401}, {381, 560}, {233, 560}, {221, 476}, {214, 440}, {201, 428}});
  Fringe(silhouette, 2.5f);
  // Left face, its bed joints rising to the left.
  BrickFace left{Polygon({{203, 425}, {279, 440}, {283, 560}, {233, 560}, {221, 476}, {214, 440}}),
                 205, 281,
                 {{278, 446, 0.22f}, {278, 481, 0.26f}, {278, 520, 0.3f}, {278, 562, 0.34f}},
                 {{248}, {236, 266}, {252}},
                 {kWallShaded, {152, 134, 124}, {151, 133, 123}},
                 {118, 102, 94}};
  PaintBrickFace(left);
  BrickFace front{Polygon({{278, 438}, {381, 434}, {381, 560}, {283, 560}}),
                  280, 379,
                  {{379, 451, -0.05f}, {379, 469.5f, -0.12f}, {379, 518, -0.2f}, {379, 554, -0.24f}, {379, 600, -0.3f}},
                  {{331}, {318}, {332}, {}},
                  {kWallWhite, {225, 226, 228}, {224, 225, 227}, kWallWhite},
                  {196, 196, 203}};
  PaintBrickFace(front);
  // The shade under the coping, darkening toward the right.
  Paint(Polygon({{278, 437}, {381, 433}, {381, 452}, {278, 447}}),
        Style{Linear({280, 0}, {137, 121, 112}, {379, 0}, {36, 31, 30}), 1.5f});
  Paint(Polygon({{205, 426}, {279, 438}, {279, 446}, {210, 434}}),
        Style{Linear({0, 428}, {110, 96, 88}, {0, 442}, kWallShaded), 3, 0, kInk, 1, 0.8f});
  Paint(Stroke({{278, 440}, {280, 490}, {283, 556}}, 4, 5), Style{Flat(kInk), 1.5f});

  // Coping: grey-brown end block over the left face, front band, white top.
  const Shape end = Polygon({{200, 411}, {278, 414}, {279, 441}, {201, 428}});
  Paint(end, Ink(EdgeShade(Mottle(Flat(kWallShaded), 1.2f, 9, 5), {120, 104, 96}, 4), 3));
  const Shape band = Polygon({{277, 413}, {382, 408}, {382, 436}, {278, 441}});
  Paint(band, Ink(Mottle(Ramp({0, 410}, {0, 440}, {{0, {180, 172, 170}}, {0.6f, {179, 171, 169}}, {1, {178, 170, 168}}}), 1, 7, 52), 3));
  const Shape top = Polygon({{199, 408}, {382, 401}, {382, 409}, {278, 415}, {199, 412}});
  Paint(top, Ink(Linear({200, 0}, {224, 225, 227}, {380, 0}, {233, 234, 236}), 2.4f));
  Paint(Stroke({{278, 413}, {278.5f, 440}}, 3.5f, 3.5f), Style{Flat(kInk), 1.2f});

  // The crack: down the corner from under the coping, forking near row 460.
  const Rgb crackEdge{11, 7, 8}, crackCore{2, 0, 1};
  // Every bend of the crack is sharp.
  auto jagged = [](std::vector<Pt> points) {
    std::vector<Pt> out;
    for (const Pt& q : points) out.insert(out.end(), {q, q});
    return out;
  };
  const std::vector<Pt> stem = jagged({{277, 445}, {279, 450}, {278, 455}, {280, 461}});
  const std::vector<Pt> leftBranch = jagged({{280, 461}, {274, 464}, {269, 470}, {263, 472}, {257, 476}, {262, 482},
                                             {258, 489}, {253, 493}, {249, 500}, {242, 497}, {236, 496}, {235, 504},
                                             {231, 514}});
  const std::vector<Pt> rightBranch = jagged({{280, 461}, {287, 467}, {294, 470}, {300, 476}, {308, 478}, {312, 486},
                                              {319, 493}, {327, 492}, {335, 494}, {343, 492}, {350, 493}, {349, 502},
                                              {352, 511}, {359, 509}, {366, 508}, {373, 508}, {381, 507}});
  // A short fork off the right branch, down the front face.
  const std::vector<Pt> spur = jagged({{349, 502}, {346, 508}, {342, 511}, {339, 515}});
  // Brownish shadows under the horizontal stretches, a light edge under the first one.
  Paint(Stroke({{318, 498}, {335, 498.5f}, {349, 498}}, 5, 3), Style{Flat({128, 104, 90}), 2, 0, kInk, 1, 0.7f});
  Paint(Stroke({{354, 514}, {366, 512.5f}, {381, 512}}, 4, 3), Style{Flat({128, 104, 90}), 2, 0, kInk, 1, 0.7f});
  Paint(Stroke({{281, 467}, {290, 472.5f}, {300, 478}}, 3, 2.5f), Style{Flat({231, 232, 234}), 1.2f});
  Paint(Stroke(stem, 6, 8), Style{Flat(crackEdge), 1.2f});
  Paint(Stroke(leftBranch, 8, 5), Style{Flat(crackEdge), 1.2f});
  Paint(Stroke(rightBranch, 8, 6), Style{Flat(crackEdge), 1.2f});
  Paint(Stroke(spur, 6, 4.5f), Style{Flat(crackEdge), 1.2f});
  Paint(Stroke(stem, 3, 4), Style{Flat(crackCore), 1});
  Paint(Stroke(leftBranch, 4, 2), Style{Flat(crackCore), 1});
  Paint(Stroke(rightBranch, 4, 3), Style{Flat(crackCore), 1});
  Paint(Stroke(spur, 3, 2.2f), Style{Flat(crackCore), 1});
  // Two pixels deep in the fork's core show the black behind the picture.
  PierceCount(Everywhere(), {337, 513, 349, 515}, 1, 1);
}

// ---- the workman ------------------------------------------------------------------
// The face's skin, and the arms' and hands', a level apart so each stays its own.
struct SkinTones { Rgb light, shade, deep; };
constexpr SkinTones kFaceSkin{{245, 198, 167}, {198, 134, 100}, {170, 114, 87}};
constexpr SkinTones kArmSkin{{245, 198, 168}, {197, 133, 99}, {169, 113, 86}};
constexpr Rgb kDenim{26, 83, 118}, kDenimLight{25, 83, 127}, kDenimDeep{2, 72, 107},
    kDenimShadow{10, 38, 66}, kDenimLeg{24, 61, 93};
constexpr Rgb kShirt{203, 210, 231}, kShirtShade{180, 191, 216};

// Skin lit from `light`, shaded over `reach` pixels, deepest just inside the outline.
Fill Skin(Pt light, float reach, const SkinTones& tones = kArmSkin) {
  return Mottle(EdgeShade(Radial(light, reach, tones.light, tones.shade), tones.deep, 5, 4.6f), 1.6f, 4, 21);
}
Fill Denim(Pt top, Pt bottom, int seed) {
  return Mottle(EdgeShade(Ramp(top, bottom, {{0, kDenimLight}, {0.45f, kDenim}, {0.7f, kDenimDeep}, {1, kDenimLeg}}),
                          kDenimShadow, 7),
                5, 5, seed);
}
Fill Shirt(Pt light) {
  return Mottle(EdgeShade(Radial(light, 70, kShirt, kShirtShade), kShirtShade, 5, 4.6f), 1.5f, 5, 22);
}

// A stroke of the near-black ink, its middle the darkest.
void InkLine(const std::vector<Pt>& points, float w0, float w1) {
  Paint(Stroke(points, w0, w1), Style{EdgeShade(Flat(kInkCore), kInk, 1.2f), 1.2f});
}

// A wide brush held in the fist, angled down to the left: tan stock, a dark
// band, cream bristles streaked with grey.
Pt BrushPoint(float along, float across) {
  const float s = 0.7071f;
  return {166 - along * s + across * s, 413 + along * s + across * s};
}

void PaintBrush() {
  const auto P = BrushPoint;
  Paint(Polygon({P(-4, -8.5f), P(-4, 8.5f), P(16, 10.5f), P(16, -10.5f)}),
        Ink(Linear(P(0, -6.5f), {220, 200, 161}, P(0, -1.5f), {220, 196, 151}), 2.6f));
  Paint(Polygon({P(15.5f, -11.5f), P(15.5f, 11.5f), P(20.5f, 12), P(20.5f, -12)}),
        Ink(Flat({52, 48, 52}), 2.4f));
  const Shape bristles = Blob({P(20, -12), P(20, -12), P(20, 12), P(20, 12), P(35, 12.5f), P(38, 6),
                              P(39, 0), P(38, -6), P(35, -12.5f)});
  Paint(bristles, Ink(Linear(P(20, 0), {250, 247, 211}, P(39, 0), {249, 247, 211}), 2.6f));
  for (float across : {-8.f, -3.5f, 1.f, 5.5f, 9.5f})
    Paint(Intersect(Stroke({P(22.5f, across), P(37, across * 1.05f)}, 1.3f, 0.8f), Grow(bristles, -2.5f)),
          Style{Flat({168, 166, 150}), 1.1f, 0, kInk, 1, 0.8f});
}

void PaintHero() {
  // What stands in the grass: the boots, with a soft dark green band under the soles.
  Paint(Blob({{56, 476}, {100, 474}, {130, 478}, {186, 482}, {188, 492}, {130, 494}, {60, 487}}),
        Style{Flat(kGrassFringe), 5, 0, kInk, 1, 0.85f});
  const Shape leftBoot = Union(Blob({{66, 458}, {80, 448}, {104, 445}, {122, 448}, {127, 458}, {126, 472}, {64, 473}, {60, 466}}),
                               Ellipse(76, 463, 15, 10.5f));
  const Shape rightBoot = Union(Blob({{128, 456}, {140, 447}, {160, 445}, {172, 449}, {180, 459}, {182, 478}, {130, 479}, {127, 468}}),
                                Ellipse(168, 467, 14, 11));
  const Shape leftSole = Blob({{57, 470}, {128, 470}, {128, 478}, {124, 481}, {62, 481}, {57, 477}});
  const Shape rightSole = Blob({{125, 476}, {184, 476}, {184, 485}, {180, 489}, {130, 489}, {125, 485}});
  Fringe(Union(leftSole, rightSole), 2);
  // Each sole's ramp runs over the strip that shows between the upper and the lugs.
  for (const auto& [sole, top, bottom] : {std::tuple{&leftSole, 474.5f, 479.f}, std::tuple{&rightSole, 480.f, 486.f}})
    Paint(*sole, Ink(Ramp({0, top}, {0, bottom}, {{0, {80, 63, 40}}, {0.45f, {42, 24, 0}}, {1, {29, 15, 0}}}), 2.6f));
  // A row of near-black lugs under each sole.
  struct Lugs { float x0, x1, top; };
  for (const Lugs l : {Lugs{63, 124, 478}, Lugs{131, 180, 485}})
    for (float x = l.x0; x < l.x1; x += 9)
      Paint(Polygon({{x, l.top}, {x + 4.5f, l.top}, {x + 4.5f, l.top + 3.5f}, {x, l.top + 3.5f}}), Style{Flat(kInk), 1});
  // Ochre uppers, lit at the toe caps.
  for (const auto& [boot, light] : {std::pair{&leftBoot, Pt{78, 457}}, std::pair{&rightBoot, Pt{166, 458}}})
    Paint(*boot, Ink(Mottle(EdgeShade(Radial(light, 22, {199, 145, 39}, {178, 130, 20}), {140, 98, 12}, 6), 2, 4, 54), 3.6f));
  // Crossed laces below the hems.
  for (const Pt c : {Pt{106, 464}, Pt{148, 465}})
    for (float side : {-1.f, 1.f}) InkLine({{c.x - 4 * side, c.y - 2}, {c.x + 4 * side, c.y + 2}}, 1.6f, 1.6f);
  Paint(Ellipse(72, 458, 5, 2.5f, -20), Style{Flat({232, 196, 120}), 2.5f, 0, kInk, 1, 0.8f});
  Paint(Ellipse(170, 459, 5, 2.5f, 20), Style{Flat({232, 196, 120}), 2.5f, 0, kInk, 1, 0.8f});

  // Dungaree legs, the hems lying on the boot tops.
  const Shape legs = Blob({{95, 384}, {150, 384}, {158, 398}, {170, 418}, {181, 437}, {189, 451}, {187, 460},
                           {160, 462}, {135, 462}, {129, 437}, {129, 437}, {123, 461}, {100, 460}, {68, 458},
                           {61, 451}, {68, 432}, {80, 410}, {90, 394}});
  Paint(legs, Ink(Denim({0, 385}, {0, 462}, 11), 3.6f));
  for (const auto& cuff : {std::vector<Pt>{{64, 449}, {96, 451}, {125, 450}}, std::vector<Pt>{{130, 451}, {160, 452}, {187, 449}}})
    InkLine(cuff, 2.6f, 2.6f);
  Paint(Stroke({{100, 418}, {96, 436}, {93, 446}}, 3, 1.5f), Style{Flat(kDenimShadow), 1.5f});
  Paint(Stroke({{152, 420}, {160, 436}, {166, 446}}, 3, 1.5f), Style{Flat(kDenimShadow), 1.5f});

  // Shirt, the short sleeves, the arm hanging at the right.
  Paint(Blob({{96, 321}, {112, 317}, {142, 317}, {150, 321}, {153, 360}, {150, 392}, {96, 392}, {93, 360}}),
        Ink(Shirt({112, 330}), 3.6f));
  Paint(Stroke({{174, 352}, {177, 376}, {177, 398}}, 19, 17), Ink(Skin({170, 365}, 30), 3.6f));
  Paint(Blob({{141, 321}, {160, 324}, {176, 332}, {185, 345}, {187, 359}, {180, 366}, {165, 366}, {150, 361}, {142, 346}}),
        Ink(Shirt({160, 332}), 3.6f));
  // The left arm bent at the elbow, out of the sleeve toward the ladder.
  Paint(Stroke({{80, 356}, {74, 371}, {63, 367}, {54, 356}}, 17, 15), Ink(Skin({70, 360}, 26), 3.6f));
  Paint(Blob({{96, 322}, {78, 326}, {64, 336}, {56, 350}, {55, 362}, {64, 367}, {80, 364}, {95, 356}}),
        Ink(Shirt({80, 332}), 3.6f));

  // Dungaree bib with its pocket, straps over the shoulders, brass buttons.
  Paint(Blob({{100, 345}, {146, 343}, {148, 358}, {149, 394}, {99, 394}, {99, 358}}), Ink(Denim({0, 344}, {0, 420}, 12), 3.6f));
  for (const auto& strap : {std::vector<Pt>{{103, 350}, {101, 335}, {98, 320}}, std::vector<Pt>{{143, 348}, {145, 334}, {149, 320}}})
    Paint(Stroke(strap, 9, 9.5f), Ink(Denim({0, 318}, {0, 400}, 13), 2.6f));
  for (const Pt b : {Pt{104, 351}, Pt{142, 349}}) Paint(Ellipse(b.x, b.y, 4, 4), Ink(Radial({b.x - 1, b.y - 1}, 4, {238, 206, 110}, {176, 128, 30}), 1.6f));
  Paint(Blob({{104, 364}, {143, 362}, {144, 388}, {144, 388}, {104, 390}, {104, 390}}), Ink(Denim({0, 362}, {0, 430}, 14), 2.6f));
  InkLine({{105, 372}, {124, 371.5f}, {143, 370}}, 2.4f, 2.4f);
  Paint(Stroke({{110, 377}, {138, 376}}, 1.4f, 1.4f), Style{Flat({60, 120, 160}), 1.2f, 0, kInk, 1, 0.6f});

  // The brush in the right fist.
  PaintBrush();
  const Shape fist = Blob({{165, 391}, {181, 389}, {188, 398}, {189.5f, 414}, {187, 429}, {178, 435}, {166, 432}, {158, 421}, {159, 403}});
  Paint(fist, Ink(Skin({178, 400}, 30), 3.6f));
  for (float y : {404.f, 413.f, 422.f}) InkLine({{160, y}, {166, y - 0.5f}, {172, y + 0.5f}}, 2.2f, 1.4f);
  InkLine({{178, 394}, {176, 404}, {170, 411}}, 2, 1.4f);

  // The left hand gripping the ladder's rail.
  const Shape hand = Blob({{40, 328}, {52, 325}, {61, 330}, {65, 342}, {64, 357}, {58, 369}, {46, 372}, {36, 366}, {33, 352}, {34, 337}});
  Paint(hand, Ink(Skin({52, 338}, 30), 3.6f));
  for (float y : {341.f, 350.f, 359.f}) InkLine({{34.5f, y}, {41, y + 0.6f}, {47, y}}, 2.2f, 1.2f);
  InkLine({{41, 332}, {50, 330}, {58, 335}}, 2.2f, 1.4f);

  // The head: face, ear, hair, cap, eyes, nose, moustache over an open mouth.
  const Shape face = Blob({{96, 260}, {90, 275}, {91, 292}, {97, 306}, {108, 316}, {124, 320}, {142, 318},
                           {157, 310}, {166, 297}, {171, 280}, {169, 260}});
  Paint(face, Ink(Skin({118, 276}, 46, kFaceSkin), 3.6f));
  for (const Pt c : {Pt{100, 292}, Pt{152, 290}}) Paint(Ellipse(c.x, c.y, 9, 6), Style{Flat({236, 150, 128}), 6, 0, kInk, 1, 0.55f});
  Paint(Ellipse(167.5f, 277, 7.5f, 15), Ink(Skin({165, 270}, 18, kFaceSkin), 2.6f));
  Paint(Stroke({{169, 267}, {166, 276}, {169, 286}}, 3.2f, 2.4f), Style{Flat({150, 70, 52}), 1.4f});
  // Collar under the chin.
  Paint(Polygon({{108, 317}, {125, 322}, {115, 333}}), Ink(Shirt({112, 320}), 2.4f));
  Paint(Polygon({{126, 322}, {144, 316}, {138, 333}}), Ink(Shirt({132, 320}), 2.4f));
  // Hair tufts under the cap.
  const Shape leftTuft = Polygon({{88, 256}, {102, 257}, {101, 265}, {97, 263}, {96, 272}, {92, 266}, {88, 270}, {89, 262}});
  const Shape rightTuft = Polygon({{150, 255}, {168, 255}, {173, 262}, {171, 271}, {167, 264}, {164, 270}, {161, 263}, {156, 266}, {154, 261}});
  for (const Shape* t : {&leftTuft, &rightTuft}) Paint(*t, Ink(Flat({34, 22, 14}), 2.2f));
  // Cap: steel blue, dark navy on its left third, its peak pointing left.
  const Shape cap = Blob({{93, 259}, {96, 241}, {108, 227}, {125, 219}, {143, 220}, {156, 229}, {163, 243}, {163, 256},
                          {150, 261}, {120, 261}, {100, 261}});
  const Fill capBlue = Ramp({85, 0}, {163, 0}, {{0, {20, 36, 72}}, {0.3f, {34, 70, 108}}, {0.42f, {44, 93, 131}},
                                               {0.72f, {55, 97, 129}}, {1, {40, 78, 112}}});
  Paint(cap, Ink(Mottle(EdgeShade(capBlue, {26, 50, 84}, 5), 1.5f, 5, 53), 3.6f));
  Paint(Ellipse(136, 232, 12, 6, -25), Style{Flat({96, 140, 176}), 6, 0, kInk, 1, 0.6f});
  InkLine({{125, 221}, {121, 240}, {119, 258}}, 2, 1.6f);
  Paint(Ellipse(125, 221, 3.5f, 2.5f), Ink(Flat({55, 97, 129}), 1.5f));
  Paint(Blob({{118, 251}, {104, 253}, {91, 257}, {83, 262}, {83, 262}, {92, 266}, {106, 266}, {119, 262}}),
        Ink(Linear({84, 0}, {18, 32, 64}, {118, 0}, {40, 84, 120}), 2.8f));
  // Eyes: grey rims, light grey eyeballs, pupils looking toward the ladder.
  struct Eye { float cx, cy, rx, ry, px, py; };
  for (const Eye e : {Eye{111, 271, 9, 7.2f, 107, 271}, Eye{130, 271, 8.5f, 7.2f, 126, 271}}) {
    const Shape ball = Ellipse(e.cx, e.cy, e.rx, e.ry);
    Paint(ball, Style{EdgeShade(Flat({226, 228, 232}), {196, 198, 206}, 3.5f, 2), 1.3f});
    Rim(ball, 2.2f, {116, 120, 125}, {147, 145, 153});
    Paint(Ellipse(e.px, e.py, 3.4f, 3.7f), Style{Flat({4, 4, 4}), 0.8f});
    Pierce(Ellipse(e.px, e.py, 3.0f, 3.3f), 102, 264, 138, 278, 60, 0, true);
  }
  InkLine({{103, 262}, {110, 258.5f}, {118, 261}}, 3.6f, 3);
  InkLine({{123, 261}, {130, 258}, {138, 260.5f}}, 3, 3.6f);
  // Open mouth: dark inside, light teeth, a red tongue.
  const Shape mouth = Blob({{106, 295}, {150, 295}, {147, 303}, {136, 310}, {121, 310}, {110, 303}});
  Paint(mouth, Ink(Flat({10, 4, 4}), 2.5f));
  const Shape inside = Grow(mouth, -2);
  Paint(Intersect(Polygon({{100, 290}, {156, 290}, {156, 302}, {100, 302}}), inside), Style{Flat({238, 234, 224}), 1.2f});
  Paint(Intersect(Ellipse(128, 309, 11, 5), inside), Style{Radial({126, 307}, 10, {214, 72, 70}, {150, 30, 34}), 1.3f});
  // The moustache, wide and bushy, and the round nose over it.
  const Shape moustache = Blob({{128, 285}, {140, 283}, {154, 285}, {164, 289}, {167, 294}, {163, 299}, {150, 298},
                                {138, 300}, {128, 296}, {118, 300}, {106, 298}, {94, 299}, {91, 294}, {94, 289},
                                {103, 285}, {116, 283}});
  Paint(moustache, Style{Flat({12, 8, 6}), 1.4f, 2, kInk});
  for (const auto& lock : {std::vector<Pt>{{96, 292}, {106, 287}, {118, 286}}, std::vector<Pt>{{160, 292}, {150, 287}, {138, 286}}})
    Paint(Stroke(lock, 1.6f, 2.4f), Style{Flat({86, 58, 40}), 1.2f, 0, kInk, 1, 0.9f});
  Paint(Ellipse(121, 282, 8.5f, 7.5f), Ink(Radial({118, 279}, 9, {250, 188, 160}, {214, 128, 104}), 2.5f));
  Paint(Ellipse(118, 279, 2.5f, 1.8f), Style{Flat({255, 232, 214}), 1.5f});
  InkLine({{117, 311}, {119, 313}, {121, 315}}, 2, 1.6f);

  // The darkest cores of the outlines show the black behind the picture.
  // Each part gets its own number of them, inner parts before the parts
  // whose boxes hold them; the eyes' count includes the pupils.
  // `touching` of each part's unplotted ones lie beside a lighter pixel.
  struct Core { Box box; int unplotted, black, touching; };
  const Core cores[] = {
      {{103, 256, 146, 282}, 167, 0, 84},  // eyes and brows
      {{88, 256, 175, 282}, 271, 16, 64},  // hair and ear
      {{91, 283, 167, 310}, 639, 19, 80},  // moustache and mouth
      {{107, 311, 172, 322}, 10, 1, 1},    // chin and collar
      {{55, 332, 58, 347}, 10, 0, 10},     // arm and hand at the ladder
      {{125, 397, 180, 440}, 213, 0, 22},  // brush hand and brush
      {{82, 324, 190, 440}, 138, 5, 20},   // body outline
      {{62, 441, 180, 486}, 516, 10, 40},  // legs and boots
  };
  for (const Core& c : cores) {
    int unplotted = 0, black = 0, touching = 0;
    if (&c == &cores[0]) CountHoles(c.box, &unplotted, &black, &touching);
    PierceCount(Everywhere(), c.box, c.unplotted - unplotted, c.black - black, c.touching - touching);
  }
}

// ---- bee ------------------------------------------------------------------------------
// Flying down to the right: an oval body along an axis 46.8 degrees below the
// horizontal through (223, 91), head at the upper left, stinger at the lower right.
constexpr Pt kBeeCentre{223, 91};
constexpr float kBeeAngle = 46.8f;

Pt BeeAxis(float along, float across = 0) {
  const float c = std::cos(kBeeAngle * 3.14159265f / 180), s = std::sin(kBeeAngle * 3.14159265f / 180);
  return {kBeeCentre.x + along * c - across * s, kBeeCentre.y + along * s + across * c};
}

void PaintBee() {
  const Rgb beeInk{0, 0, 4};
  // Feelers with knobbed tips.
  Paint(Stroke({BeeAxis(-36, -12), {203, 50}, {206, 42}}, 2.8f, 2.2f), Style{Flat(beeInk), 1.2f});
  Paint(Ellipse(206.5f, 41.5f, 3.4f, 3.4f), Style{Flat(beeInk), 1.2f});
  Paint(Stroke({BeeAxis(-38, 8), {186, 68}, {176, 67}}, 2.8f, 2.2f), Style{Flat(beeInk), 1.2f});
  Paint(Ellipse(175, 67, 3.4f, 3.4f), Style{Flat(beeInk), 1.2f});
  // Stinger.
  Paint(Blob({BeeAxis(41, -5.5f), BeeAxis(50.5f, 0), BeeAxis(50.5f, 0), BeeAxis(41, 5.5f)}), Style{Flat(beeInk), 1.3f});

  const Shape body = Ellipse(kBeeCentre.x, kBeeCentre.y, 44, 29.5f, kBeeAngle);
  const Fill yellow = Radial({222, 90}, 34, {245, 177, 0}, {238, 166, 0});
  Paint(body, Style{EdgeShade(yellow, {182, 135, 0}, 7, 3.7f), 1.5f, 3, {0, 0, 3}, 1.4f});
  // Each yellow band darkens toward the dark parts beside it too.
  for (const auto& [u0, u1] : {std::pair{-31.f, -20.f}, std::pair{-7.f, 4.f}, std::pair{18.f, 29.f}})
    Paint(Intersect(Band(kBeeCentre, kBeeAngle, u0, u1), Grow(body, -3.7f)),
          Style{EdgeShade(yellow, {182, 135, 0}, 3.5f, 1.5f), 0.8f});
  // Dark head cap, two dark bands and the rear cap, each a near-black rim
  // round a see-through core.
  struct Part { float u0, u1; Box box; int unplotted, black; };
  const Part parts[] = {{-50, -30.5f, {179, 54, 215, 82}, 116, 4}, {-20.5f, -6.5f, {188, 70, 225, 93}, 191, 0},
                        {3.5f, 18.5f, {215, 83, 246, 115}, 304, 7}, {28.5f, 50, {229, 97, 256, 126}, 238, 2}};
  const Pt eye = BeeAxis(-36, -6);
  const Shape eyeWhite = Ellipse(eye.x, eye.y, 3.6f, 4.2f, kBeeAngle);
  auto dark = [&](const Part& p) { return Intersect(Band(kBeeCentre, kBeeAngle, p.u0, p.u1), Grow(body, -1.5f)); };
  for (const Part& p : parts) Paint(dark(p), Style{EdgeShade(Flat({0, 0, 1}), {0, 0, 6}, 2, 0.8f), 1.6f});
  // A glint on the yellow, where the light comes from.
  Paint(Intersect(Ellipse(BeeAxis(-25, -14).x, BeeAxis(-25, -14).y, 3.2f, 1.6f, kBeeAngle), Grow(body, -3)),
        Style{Flat({255, 236, 160}), 1.6f, 0, kInk, 1, 0.9f});
  // A bright eye on the head cap.
  Paint(eyeWhite, Style{Flat({236, 238, 244}), 1.2f});
  Paint(Ellipse(eye.x - 1.2f, eye.y - 0.6f, 1.7f, 2, kBeeAngle), Style{Flat({10, 10, 20}), 1});
  // Translucent wing veils over the flanks.
  const Shape lowerWing = Blob({{209, 82}, {196, 84}, {183, 97}, {177, 112}, {181, 123}, {193, 122}, {206, 107}, {212, 93}});
  const Shape upperWing = Blob({{229, 80}, {234, 66}, {244, 57}, {252, 57}, {254.5f, 65}, {248, 76}, {238, 83}});
  // The veil is pale grey over the sky, dark grey over the dark parts and
  // pale yellow over the yellow bands.
  const Fill veil = [](float x, float y, float) {
    const Rgb under = GetPixel(int(x), int(y));
    if (under.b > 100) return Rgb{236, 240, 248};
    return Mix(Rgb{112, 116, 126}, Rgb{251, 254, 244}, std::clamp((under.r - 30) / 200.f, 0.f, 1.f));
  };
  for (const Shape* w : {&lowerWing, &upperWing})
    Paint(*w, Style{EdgeShade(veil, {150, 156, 170}, 3), 2, 1.2f, {120, 126, 140}, 1.2f, 0.55f});
  // A vein along each wing.
  Paint(Stroke({{207, 88}, {194, 100}, {184, 116}}, 1.2f, 0.8f), Style{Flat({150, 156, 172}), 1.1f, 0, kInk, 1, 0.5f});
  Paint(Stroke({{233, 77}, {242, 66}, {251, 61}}, 1.2f, 0.8f), Style{Flat({150, 156, 172}), 1.1f, 0, kInk, 1, 0.5f});
  // Motion strokes, pale grey in the sky.
  Paint(Stroke({{222, 50}, {236, 44}, {251, 46}, {264, 56}}, 1.6f, 1.2f), Style{Flat({214, 220, 232}), 1.4f, 0, kInk, 1, 0.65f});
  Paint(Stroke({{186, 86}, {181, 100}, {181, 115}, {185, 128}}, 1.6f, 1.2f), Style{Flat({214, 220, 232}), 1.4f, 0, kInk, 1, 0.65f});
  for (const Part& p : parts)
    PierceCount(Subtract(Grow(dark(p), -1.2f), Grow(eyeWhite, 2.5f)), p.box, p.unplotted, p.black);
}

// ---- signature ----------------------------------------------------------------------
// The artist's name, "zarpo", handwritten small and slanted on the lower
// wall's front face. '0' to '2' are strokes from the darkest grey up in steps
// of 14 levels, '#' the very middle of a thick stroke, left see-through; the
// pen's soft edge round the strokes is added in lighter greys.
const char* const kSignature[] = {
    "..1001..100..0.00...000...00.",
    "....0..0..0..00....0..0..0..0",
    "..0...0.#00.0#...0..0.0#..0.",
    ".0....0..0..0....#001..0..1.",
    ".1001..0010.0....0.....200..",
    ".................0..........",
    "................1...........",
};

void PaintSignature() {
  constexpr int kLeft = 344, kTop = 544, kRows = 7, kCols = 29;
  auto stroke = [&](int r, int c) {
    return r >= 0 && r < kRows && c >= 0 && c < int(std::strlen(kSignature[r])) && kSignature[r][c] != '.';
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const int x = kLeft + c, y = kTop + r;
      if (stroke(r, c)) {
        const char k = kSignature[r][c];
        const float v = k == '#' ? 0 : 13 + 14 * float(k - '0');
        SetPixel(x, y, {v, v, v});
        continue;
      }
      // The pen's soft edge: lighter beside a stroke, lighter still at its corners.
      const bool side = stroke(r - 1, c) || stroke(r + 1, c) || stroke(r, c - 1) || stroke(r, c + 1);
      const bool corner = stroke(r - 1, c - 1) || stroke(r - 1, c + 1) || stroke(r + 1, c - 1) || stroke(r + 1, c + 1);
      if (!side && !corner) continue;
      const float v = side ? 13 + 14 * 9 : 13 + 14 * 13;
      const Rgb wall = GetPixel(x, y);
      SetPixel(x, y, {std::min(v, wall.r), std::min(v, wall.g), std::min(v, wall.b)});
    }
  // The middles of the thickest strokes show the black behind the picture.
  PierceCount(Everywhere(), {349, 545, 370, 548}, 9, 0, 9);
}

// ---- the named colours ----------------------------------------------------------------
// Every colour that names a part of the picture lies in that part's box, and
// no other part uses it; `reach` lets a part's shading that comes within a
// few levels of its named colour settle on it exactly.
void PinNamedColours() {
  const Box ladder{0, 26, 57, 470}, bee{171, 38, 264, 133}, heart{205, 173, 372, 316},
      grass{0, 315, 379, 550}, hero{31, 219, 191, 489}, signature{344, 544, 372, 550};
  const Box upperWall{117, 148, 379, 395}, lowerWall{200, 402, 379, 550};
  const std::vector<Box> walls{upperWall, lowerWall}, wings{{175, 70, 215, 125}, {225, 55, 255, 85}},
      heartEyes{{249, 212, 273, 238}, {282, 202, 313, 237}}, irises{{267, 223, 275, 230}, {291, 220, 298, 227}},
      boots{{62, 445, 126, 481}, {127, 445, 182, 489}};
  const Box gloss{321, 182, 360, 219}, glossCore{326, 184, 354, 201}, smile{286, 267, 302, 296},
      lawnTop{0, 335, 379, 460}, cap{85, 219, 163, 262}, face{89, 258, 174, 320}, eyes{102, 264, 138, 278},
      shirt{55, 320, 186, 388}, dungarees{60, 305, 191, 463}, brush{128, 405, 178, 450};
  std::vector<Pin> pins = {
      // Ladder: the rail's core, the rungs' slate, the bolts' lightest greys.
      {{3, 3, 3}, {ladder}, 0}, {{24, 24, 24}, {ladder}, 1}, {{24, 35, 46}, {ladder}, 1},
      {{64, 72, 81}, {ladder}, 1}, {{44, 52, 61}, {ladder}, 1},
      // Bee: outline, yellow bands and their edges, the wings' pale yellow.
      {{0, 0, 1}, {bee}, 0}, {{0, 0, 6}, {bee}, 1}, {{238, 166, 0}, {bee}, 1}, {{245, 177, 0}, {bee}, 1},
      {{182, 135, 0}, {bee}, 2}, {{247, 217, 134}, wings, 3},
      // Walls: coping, faces, shade strips, the crack and its light edge.
      {{224, 225, 227}, walls, 0}, {{233, 234, 236}, walls, 0}, {{180, 172, 170}, walls, 0},
      {{179, 171, 169}, walls, 0}, {{178, 170, 168}, walls, 0}, {{153, 135, 125}, walls, 0},
      {{152, 134, 124}, walls, 0}, {{151, 133, 123}, walls, 0}, {{226, 227, 229}, walls, 0},
      {{225, 226, 228}, walls, 0}, {{223, 224, 226}, walls, 0}, {{231, 232, 234}, walls, 0},
      {{137, 121, 112}, {lowerWall}, 1}, {{36, 31, 30}, {lowerWall}, 1}, {{2, 0, 1}, {lowerWall}, 0},
      {{11, 7, 8}, {lowerWall}, 0},
      // Heart: its reds, the gloss, the eyes, irises and smile.
      {{89, 3, 0}, {heart}, 1}, {{110, 6, 0}, {heart}, 1}, {{118, 6, 0}, {heart}, 1}, {{174, 0, 0}, {heart}, 1},
      {{175, 0, 0}, {heart}, 1}, {{242, 226, 226}, {glossCore}, 0}, {{235, 191, 186}, {gloss}, 1},
      {{229, 157, 142}, {gloss}, 2}, {{230, 229, 236}, heartEyes, 0}, {{41, 0, 0}, heartEyes, 3},
      {{66, 0, 0}, heartEyes, 2}, {{31, 58, 15}, irises, 0}, {{37, 2, 0}, {smile}, 0},
      // Grass: the lawn, the patches of its upper part, the blades' inks, the fringe.
      {{64, 175, 73}, {grass}, 0}, {{63, 174, 72}, {lawnTop}, 0}, {{62, 173, 71}, {lawnTop}, 0},
      {{62, 173, 72}, {lawnTop}, 0}, {{62, 172, 71}, {lawnTop}, 0}, {{18, 17, 15}, {grass}, 1},
      {{20, 25, 18}, {grass}, 0}, {{29, 49, 27}, {grass}, 0}, {{29, 74, 30}, {grass}, 0},
      // Workman: cap, face, eye rims, shirt, dungarees, arm, brush, boots.
      {{44, 93, 131}, {cap}, 1}, {{55, 97, 129}, {cap}, 1}, {{245, 198, 167}, {face}, 2},
      {{198, 134, 100}, {face}, 2}, {{170, 114, 87}, {face}, 2}, {{116, 120, 125}, {eyes}, 3},
      {{147, 145, 153}, {eyes}, 3}, {{203, 210, 231}, {shirt}, 1}, {{180, 191, 216}, {shirt}, 2},
      {{2, 72, 107}, {dungarees}, 1}, {{26, 83, 118}, {dungarees}, 1}, {{25, 83, 127}, {dungarees}, 1},
      {{10, 38, 66}, {dungarees}, 1}, {{24, 61, 93}, {dungarees}, 2}, {{245, 198, 168}, {hero}, 1},
      {{249, 247, 211}, {brush}, 1}, {{250, 247, 211}, {brush}, 0}, {{220, 196, 151}, {brush}, 3},
      {{220, 200, 161}, {brush}, 1}, {{189, 138, 30}, boots, 1}, {{189, 141, 30}, boots, 1},
      {{178, 130, 20}, boots, 1}, {{199, 145, 39}, boots, 1}, {{80, 63, 40}, boots, 3}, {{42, 24, 0}, boots, 1},
      {{29, 15, 0}, boots, 2},
      // The signature's darkest grey, which the rail's core ramp also passes.
      {{13, 13, 13}, {signature, ladder}, 0},
  };
  PinColours(pins);
}

}  // namespace

void PaintScene() {
  PaintSky();
  PaintUpperWall();
  PaintHeart();
  PaintLawn();
  PierceUpperWallMortar();
  PaintLowerWall();
  PaintLadder();
  PaintHero();
  PierceLadder();
  PaintBee();
  PaintSignature();
  // The last pixel, at the bottom right: the grey of the bottom joint's rim.
  SetPixel(kWidth - 1, kHeight - 1, {110, 109, 110});
  // Last, every named colour settles into its own element.
  PinNamedColours();
}

}  // namespace painter
