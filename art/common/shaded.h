// Pictures drawn pixel by pixel from letter grids: shaded inks that run from
// one colour to another across the picture, and pictures whose pixels each
// carry a listed colour of their own.
#pragma once

#include <cstdint>

#include "art/common/painted.h"

namespace wimbolt {

// A shaded ink: colour `from` at point (x0, y0) running to colour `to` at
// point (x1, y1), either along the line between them (linear) or with the
// distance from (x0, y0) (radial); beyond the second point the colour stays.
// An elliptic ink is radial on an ellipse about (x0, y0) whose half axes are
// x1 - x0 across and y1 - y0 down (neither 0).
struct ShadeInk {
  char key;
  uint8_t from[3];
  uint8_t to[3];
  int8_t x0, y0, x1, y1;
  bool radial;
  bool elliptic = false;
};

// The colour of every inked pixel of a shaded picture (0xRRGGBB), in plotting
// order, rows from the top and each row from left to right; returns how many.
// A shade that would come out pure black is (1, 0, 0), so it stays opaque.
int ShadeColours(int width, int height, const char* const* rows, const ShadeInk* inks,
                 int inkCount, uint32_t* colours);

// A shaded picture whose colours are fitted before they are plotted, by the
// painted pictures' fitting pass (painted.h): the picture is one part with
// `part`'s counts, and the `kept` colours keep exactly the pixels they were
// painted on (the named and counted colours). The game plots the pixels the
// build recorded after the fit (recorded_sprites.h).
void BuildFittedShadedSprite(int number, int width, int height, const char* const* rows,
                             const ShadeInk* inks, int inkCount, const FitPart& part,
                             const uint32_t* kept, int keptCount);

}  // namespace wimbolt

namespace wimbolt {

// A picture whose pixels each carry their own colour: every character of
// `rows` other than '.' is one plotted pixel, and `colours` (0xRRGGBB) lists
// their colours in plotting order, rows from the top and each row from left
// to right.
void BuildListedColourSprite(int number, int width, int height, const char* const* rows,
                             const uint32_t* colours);

}  // namespace wimbolt
