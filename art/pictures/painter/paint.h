// The loading picture's painter: a small brush kit that paints soft-edged
// shapes onto a 380 x 551 canvas, back to front, as an artist would layer
// them. Shapes are signed distances (negative inside, in pixels), so every
// edge gets a soft rim and every outline a width; fills are colour ramps,
// mottles and edge shading. The picture's see-through spots are pierced into
// the darkest cores afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace painter {

constexpr int kWidth = 380;
constexpr int kHeight = 551;

struct Rgb { float r, g, b; };
struct Pt { float x, y; };

Rgb Mix(Rgb a, Rgb b, float t);

// ---- shapes -------------------------------------------------------------------
struct Shape {
  std::function<float(float, float)> dist;
  float x0, y0, x1, y1;  // nothing of the shape lies outside this box
};

Shape Ellipse(float cx, float cy, float rx, float ry, float angleDeg = 0);
// A polygon with straight edges.
Shape Polygon(const std::vector<Pt>& points);
// A closed smooth outline through the points; a point given twice in a row
// makes a sharp corner there.
Shape Blob(const std::vector<Pt>& points);
// A brush stroke along a smooth curve through the points, its width running
// from `w0` at the first point to `w1` at the last (round ends).
Shape Stroke(const std::vector<Pt>& points, float w0, float w1);
// The band of points whose distance along the axis through `origin` at
// `angleDeg` (below the horizontal) lies between u0 and u1.
Shape Band(Pt origin, float angleDeg, float u0, float u1);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& cut);
Shape Union(const Shape& a, const Shape& b);
// The shape grown (r > 0) or shrunk (r < 0) by r pixels.
Shape Grow(const Shape& a, float r);

// ---- fills --------------------------------------------------------------------
// The colour at (x, y), d being the distance to the shape's edge (negative inside).
using Fill = std::function<Rgb(float x, float y, float d)>;

Fill Flat(Rgb c);
// From colour `ca` at point a to `cb` at point b, held beyond both.
Fill Linear(Pt a, Rgb ca, Pt b, Rgb cb);
// From `c0` at the centre to `c1` at radius r (stretched by sx, sy).
Fill Radial(Pt centre, float r, Rgb c0, Rgb c1, float sx = 1, float sy = 1);
// Several colours along a line: stops at 0..1 between a and b.
struct Stop { float at; Rgb c; };
Fill Ramp(Pt a, Pt b, const std::vector<Stop>& stops);
// Darkens (or lightens) toward the edge: `edge` at `inset` pixels inside the
// edge (where an outline of that width starts), the base colour `width`
// pixels further in.
Fill EdgeShade(Fill base, Rgb edge, float width, float inset = 0);
// Adds soft blotches of +-amount levels at the given size.
Fill Mottle(Fill base, float amount, float size, int seed);

// ---- painting -------------------------------------------------------------------
struct Style {
  Fill fill;
  float soft = 1.2f;         // width of the blended rim at the edge
  float line = 0;            // outline width, inside the edge
  Rgb lineColour{10, 9, 9};
  float lineSoft = 1.2f;     // blend between outline and fill
  float opacity = 1;
};

void Paint(const Shape& s, const Style& style);

// The canvas: colours, and which positions stay see-through.
enum Hole : uint8_t { kPlotted = 0, kUnplotted = 1, kBlackRecord = 2 };
void ClearCanvas();
void SetPixel(int x, int y, Rgb c);
Rgb GetPixel(int x, int y);
// Marks the dark pixels inside the shape and the box as see-through: those
// darker than `darkest` on every channel and, unless `mayTouchLight`, with no
// light pixel beside them, so the hole stays inside the dark ink; about one in
// `blackEvery` of them becomes a black record instead of an unplotted position.
void Pierce(const Shape& s, int x0, int y0, int x1, int y1, float darkest, int blackEvery,
            bool mayTouchLight = false);

// Like Pierce, but exactly `unplotted` more positions without a record and
// `black` more black records, the darkest pixels of the shape inside the box
// that are not see-through yet: `touching` of the unplotted ones beside a
// light pixel, all the others inside the ink.
struct Box { int x0, y0, x1, y1; };  // inclusive
void PierceCount(const Shape& s, Box box, int unplotted, int black, int touching = 0);
// How many positions in the box are see-through so far, of each kind, and how
// many of the unplotted ones lie beside a light pixel.
void CountHoles(Box box, int* unplotted, int* black, int* touching);
// The shape that holds every pixel of the picture.
Shape Everywhere();

// A colour the picture names for one of its elements, and the boxes it
// belongs in. PinColours, run once the scene is painted, makes each pinned
// colour exact where the painting comes within `reach` levels of it inside
// its boxes, and moves every pixel of that colour outside them one level off
// it, so a named colour is found in its element alone.
struct Pin {
  Rgb c;
  std::vector<Box> boxes;
  int reach;
};
void PinColours(const std::vector<Pin>& pins);

// RGBA rows, alpha 0 for a position without a record.
std::vector<uint8_t> CanvasRgba();

}  // namespace painter
